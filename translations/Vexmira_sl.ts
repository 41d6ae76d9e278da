<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Vyberte klip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Nemáte oprávnenie na zálohovanie súborov záznamu.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Súkromná doména</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>Pridať IP kameru tretej strany</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Prezývka:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Č. portu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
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
        <source>Factory Type:</source>
        <translation>Výrobca:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Č. kanála musí byť od 1 do 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sér. č. zariadenia:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importovať do skupiny</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Bez predzáznamu</translation>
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
        <translation>Bez obmedzenia</translation>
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
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Trvanie musí byť od 0 do 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Rozšírené nahrávanie</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Predzáznam:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Dozáznam:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundancia:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Nahrávanie zvuku:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Povoliť CABAC:</translation>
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
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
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
        <translation>Video a zvuk</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Premenlivý</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konštantný</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Interval I-snímok musí byť od 1 do 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok musí byť od 32 do 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. dátový tok musí byť od %1 do %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Dátový tok:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Interval I-snímok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. dátový tok nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok musí byť od 32 do 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Plná frekvencia</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>vlastné</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Rozšírené rozlíšenie</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Typ streamu:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Typ toku:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekv.:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Typ snímky:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Interval I-snímok:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Typ kódovania videa:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Zložitosť kódovania videa:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Povoliť vynechávanie snímok</translation>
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
        <translation>Interval musí byť od %1 do %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Počet musí byť od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Rozšírené zachytenie</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Nepretržite:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalita:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Udalosť:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Počet:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>Modul videosteny nie je nainštalovaný.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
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
        <source>Add succeed!</source>
        <translation>Pridanie úspešné!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Pridanie zlyhalo!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet zariadení.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Zariadenia, ktoré zlyhali:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Pripojenie k zariadeniu zlyhalo.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importovať kamery</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet skupín.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Vytvorenie skupiny zlyhalo!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina už má max. počet kamier.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Max. počet kamier je už dosiahnutý.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Č. portu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Č. kanála musí byť od 1 do 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port servera:</translation>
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
        <source>Device Domain Name:</source>
        <translation>Doménové meno zariadenia:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať symbol (&apos;).</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo nahráva, pred pokračovaním ho zastavte!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Zariadenie práve vysiela hovor, najprv ho zastavte.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridáva sa...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import úspešný!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Zariadenia, ktorých import zlyhal:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>ID zariadenia:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>nezmenené</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresa DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Tento NVR už existuje.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Identifikátor zariadenia nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>Identifikátor zariadenia nesmie obsahovať symbol (&apos;).</translation>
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
        <source>Logging in...</source>
        <translation>Prihlasuje sa...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Pridáva sa...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Č. portu musí byť od 554 do 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Táto IP už existuje.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Pridanie streamovacieho servera zlyhalo!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Úprava streamovacieho servera zlyhala!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analógový alarmový výstup </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP alarmový výstup </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nakonfigurovať e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnúť auto náhľad</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Vymazať info</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto skrytie</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Vypnúť auto náhľad</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Nemáte oprávnenie na ovládanie videosteny.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Naozaj chcete vymazať informácie o alarmoch?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Naozaj chcete vymazať informácie o udalostiach?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Nič nie je zastrážené: alarmy neprídu. Zastrážte v Nástroje &gt; Zastráženie zariadení.</translation>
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
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Vymazať info</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Zapnúť auto náhľad</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto skrytie</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Anomália videa</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Anomália zariadenia</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Iný alarm</translation>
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
        <translation>Čas alarmu</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Zdroj alarmu</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Detail alarmu</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Obsah alarmu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Zobraziť na videostene</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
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
        <translation>Dekodér</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Náhľad alarmu</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Adresa alarmu:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>predošlý</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Rýchle vytvorenie poľa zlyhalo.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Zariadenie práve rýchlo vytvára pole...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Pole bolo rýchlo vytvorené.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Rýchle vytvorenie poľa skončilo s chybou.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Rýchle vytvorenie poľa</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Akcie pomocného alarmu</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Formulár akcií</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>pravidlo</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Prepojenie na e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obrázok na FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Bezdrôtový zvukový a svetelný alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Zoznam akcií</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analógový alarmový výstup </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Voľné miesto (MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialóg</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Zariadenia online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>Nástroje tejto stránky nie sú súčasťou tejto verzie.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Nedá sa prehrať %1.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Spustenie prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Zachytenie snímky zlyhalo!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Vybrať video súbor</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video súbory</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Video súbor nepodporuje zvuk.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Snímka</translation>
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
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Okno prehrávania</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rýchlosť</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>čas/čas</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Nastavenia Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Povoliť Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Zobrazovaný názov:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Zobrazovaný názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastaviť vysielanie</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nemáte oprávnenie na vysielanie.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spustenie vysielania zlyhalo!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustiť vysielanie</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Vysielanie spustené.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Vysielanie zastavené.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázané</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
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
        <translation>Auto riadenie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Auto sledovanie</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Jedno stlačenie</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interiér</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Exteriér</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Exteriér auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Auto sodíková výbojka</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Auto sledovanie</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto clona</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Ručná clona</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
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
        <translation>Normálny režim</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Vľavo-vpravo</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Hore-dole</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Stred</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Výstup BNC</translation>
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
        <translation>Prispôsobiť</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Zadaný čas expozície nie je správny.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Uložené!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Anomália siete, %1 nezískal súbor schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Predvolené.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Nastavenia sa zmenili, chcete ich uložiť?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Parametre CCD</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Parametre videa</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vyváženie bielej</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Expozícia</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filter deň/noc</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gama korekcia</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitálna redukcia šumu</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Protisvetlo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sýtosť:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odtieň:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrosť:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Zosilnenie:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Režim vyváženia bielej:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Zosilnenie R vyváženia bielej:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Zosilnenie B vyváženia bielej:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Režim expozície:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Čas expozície:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Režim clony:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Úroveň auto clony:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Režim WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Úroveň WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Úroveň WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Kontrast WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Režim filtra:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Deň -&gt; Noc:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Noc -&gt; Deň:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Čas filtra:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Gama korekcia:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Úroveň korekcie:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digitálna redukcia šumu:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Priestorová úroveň DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Časová úroveň DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Režim protisvetla:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Úroveň protisvetla:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frekvencia siete:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Zrkadlenie:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digitálny zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Detekcia mŕtvych pixelov:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Lokálny výstup:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Kódovanie riadkov:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Prechod režimu:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Režim scény:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Importovať kamery</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Import úspešný!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Max. počet kamier je už dosiahnutý.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina už má max. počet kamier.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Kanály, ktoré zlyhali:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Kamera01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Zobraziť históriu alarmov</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Vymazať alarm</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Oddialiť</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Priblížiť</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Kalendár a čas</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Rýchly výber</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Táto operácia zastaví všetky sekvenčné náhľady, chcete pokračovať?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hlavné zobrazenie: živý obraz a prehrávanie; operácie s videom </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(napr. zachytenie snímky, nahrávanie, ovládanie PTZ atď.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Zobrazenie e-mapy: správa a zobrazenie e-máp a aktívnych bodov; operácie s e-mapou </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(napr. priblíženie/oddialenie mapy, zobrazenie aktívnych bodov, alarmov atď.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Vyhľadávanie udalostí: vyhľadanie a prehranie záznamov udalostí; operácie prehrávania.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Prehrávanie: vyhľadanie a prehranie vzdialených záznamov; operácie prehrávania.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Zobrazenie videosteny: konfigurácia a ovládanie videosteny.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import kamier: pridanie, úprava a odstránenie skupín; import/export kamier.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Hľadanie v lokálnom denníku: vyhľadanie, zobrazenie a záloha lokálnych denníkov (alarmy, operácie, systém).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Správa používateľov: pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení každému používateľovi.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Správa DVR: pridanie, úprava a odstránenie kódovacích zariadení; konfigurácia parametrov </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(napr. sieť, alarmové vstupy/výstupy, HDD atď.) pridaného zariadenia.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Správa NVR: pridanie, úprava a odstránenie úložných serverov; konfigurácia parametrov </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(napr. plán nahrávania, sieť, HDD atď.) pridaného úložného servera.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Streamovací server: pridanie, úprava a odstránenie streamovacích serverov; konfigurácia parametrov </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(napr. port RTSP, horný/dolný limit portov atď.) pridaného streamovacieho servera.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Hardvérový dekodér: pridanie, úprava a odstránenie dekodérov; konfigurácia parametrov </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(napr. sieť, alarmové vstupy/výstupy, anomálie atď.) pridaného dekodéra.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Konfigurácia kamery: nastavenie parametrov kamery </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(napr. kvalita obrazu, plán nahrávania, detekcia pohybu atď.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Konfigurácia všeobecných parametrov </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(napr. cesta ukladania súborov, zvuk alarmu, e-mail atď.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Správa obrazoviek: pridanie, úprava a odstránenie obrazoviek; konfigurácia parametrov</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(napr. počet riadkov alebo stĺpcov obrazovky atď.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Neinicializované</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Vytvorenie poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Pole bolo vytvorené.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvoriť pole</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Vytvoriť pole</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializácie:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Kapacita poľa (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Kapacita (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Pridelené</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Nepridelené</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Kapacita nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Vytvorenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Virtuálny disk bol vytvorený.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstrániť virtuálny disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Odstránením virtuálneho disku sa stratia všetky jeho údaje, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstránenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuálny disk bol odstránený.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Nepodarilo sa získať informácie o pridelení kapacity poľa!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Nepodarilo sa získať informácie o virtuálnom disku!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Vytvoriť virtuálny disk</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuálny disk</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Vytvoriť virtuálny disk</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Názov virtuálneho disku:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Kapacita (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Typ inicializácie:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Export databázy zlyhal, so súborom nemožno pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Export databázy zlyhal, s priečinkom nemožno pracovať. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Export databázy zlyhal, súbor databázy neexistuje. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Export databázy zlyhal, súbory databázy neboli spracované. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Export databázy zlyhal, súbory databázy sa nepodarilo skomprimovať. Kód chyby: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Žiadna importovaná databáza. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Neplatné parametre: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Import databázy zlyhal, súbory databázy sa nepodarilo skomprimovať. Kód chyby: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Nerozpoznaná databáza: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nemožno importovať žiadne súbory.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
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
        <translation>Potvrdiť heslo:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Úspech</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Zlyhanie</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Adresa servera nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa servera nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Názov servera nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Názov servera nesmie obsahovať symbol (&apos;).</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Doménové meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Doménové meno nesmie obsahovať symbol (&apos;).</translation>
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
        <translation>Čakajte</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Port zariadenia musí byť od 0 do 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Konfigurácia parametrov bankomatu.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Prispôsobiť</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analýza paketov</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analýza transakčných informácií</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťaný kanál</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Konfigurácia parametrov kanálov zariadenia </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(napr. povolenie/zakázanie analógovej kamery, pridanie/úprava/odstránenie IP kamery atď.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázané</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet kanálov.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Parametre IP kamery</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstrániť kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Naozaj chcete odstrániť kanál?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Kanál je offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Konfigurácia siete IP kamery</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Konfigurácia hesla IP kamery</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Správa vlastných protokolov</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Heslo IP kamery </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Sieť IP kamery </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Nemáte oprávnenie na vyhľadávanie súborov.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazenie informácií o zariadení, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Konfigurácia všeobecných parametrov zariadenia </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Režim PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Režim alarmovej skrinky</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Porucha HDD</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Sieť prerušená</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Bezdrôtový alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Tiesňový alarm</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Čítanie parametrov zlyhalo.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Nastavenia uložené. Zariadenie sa reštartuje...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Odosiela: %1 kb/s</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Prijíma: %1 kb/s</translation>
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
        <source>Local</source>
        <translation>Lokálny</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>Konfigurácia parametrov alarmových vstupov/výstupov </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(napr. akcie spúšťané alarmom, plán stráženia alarmových vstupov/výstupov atď.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akcie alarmového vstupu</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Ponechá sa len 8 časových úsekov na deň.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Bezdrôtový alarm %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Akcie alarmu PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Akcie bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Akcie tiesňového alarmu</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm a pohyb</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Nepretržité zachytávanie</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytenie</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Vyhľadanie a zobrazenie súborov záznamu zariadenia.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Možno vybrať najviac 20 súborov.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Vyberte aspoň jeden súbor.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Možno vybrať najviac 50 súborov.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Nie sú žiadne súbory denníka na zálohovanie.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Nenašiel sa žiadny súbor.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Vyhľadanie vzdialených snímok zlyhalo!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normálny stav</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Neformátovaný</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stav SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Nezhoda</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánok</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normálny a rozšíriteľný</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Nenašiel sa žiadny HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktívny</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Uspanie</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Chyba uspania</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátuje sa HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundantný disk</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disk len na čítanie</translation>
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
        <translation>Virtuálny disk</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Kapacita (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Voľné miesto (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Č. skupiny HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Konfigurácia parametrov HDD.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Nastavenia sieťových diskov</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Nastavenia skupín HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Nastavenia vynechania snímok</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Nepodarilo sa získať informácie o RAID adaptéri!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Nastavenia polí</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Vstup do nastavení polí resetuje parametre HDD, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Nastavenia kvót</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Využitie eSATA a miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Nastavenia atribútov HDD</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Atribút skupiny HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kvóta</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Vynechanie snímok</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Prepínač RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Prepnutie RAID sa prejaví po reštarte zariadenia a zatvorí okno konfigurácie, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Uloženie informácií o RAID zlyhalo!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Odstránenie neplatných diskov zlyhalo.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Neplatné disky boli odstránené.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Naozaj chcete formátovať vybraný HDD?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD bol naformátovaný. Zmena sa prejaví po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otvorenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha úspešná.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte aspoň jeden disk.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovať denník</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>Cesta k súboru aktualizácie nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Cesta k súboru je príliš dlhá.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizácia úspešná. Prejaví sa po reštarte zariadenia, reštartovať teraz?</translation>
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
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Súbor nie je firmvér pre toto zariadenie; ponecháva sa aktuálny firmvér.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Zlyhal príjem údajov zo zariadenia alebo iná neznáma chyba.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk súboru aktualizácie sa nezhoduje.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Prihlasuje sa...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Zariadenie sa reštartuje. Skúste znova, keď bude opäť dostupné.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Konfigurácia diaľkového ovládača</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Naozaj chcete reštartovať zariadenie?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Nemáte oprávnenie na reštart zariadenia.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Reštart zlyhal.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Resetovať zariadenie</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Import vzdialeného konfiguračného súboru zlyhal!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importuje sa...</translation>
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
        <source>Export Remote Config File</source>
        <translation>Exportovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export vzdialeného konfiguračného súboru zlyhal!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU musí byť od 500 do 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Port HTTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Port RTSP musí byť od 1024 do 65535 alebo 554.</translation>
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
        <source>NTP Settings</source>
        <translation>Nastavenia NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenia e-mailu</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Nastavenia FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Nastavenia SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Nastavenia UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Nastavenia PPPoE</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>Nastavenia Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Nastavenia Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Nastavenia QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Nastavenia SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Nastavenia HTTPS</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Uloženie zlyhalo, dôvod: chýba oprávnenie.</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Predvolená brána nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Adresa multicastu nie je správna.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Port HTTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Port RTSP musí byť 554 alebo od 1024 do 65535.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Mesiac začiatku a konca letného času je rovnaký. Operácia zlyhala.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Parametre škálovania</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Synchrónny </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Režim výstupu menu </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Správa vlastných protokolov</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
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
        <translation>Letný čas </translation>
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
        <translation>Vynechanie snímok HDD</translation>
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
        <translation>Alarmový vstup </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmový výstup </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Iný alarm</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Používateľ </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Konfigurácia eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Režim úložiska </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Skupina HDD </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Kvóta </translation>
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
        <source>Holiday </source>
        <translation>Sviatok </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nultý kanál</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>Bankomat </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Parametre škálovania, zariadenie nepodporuje</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Parametre sa prejavia po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Zariadenie sa aktualizuje, čakajte.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Chcete odísť bez uloženia zmien?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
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
        <source>User Privilege</source>
        <translation>Oprávnenia používateľa</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení každému používateľovi.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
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
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>Začiatok bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Koniec bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začiatok alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Koniec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začiatok tiesňového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Koniec tiesňového alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Začiatok inteligentného alarmu</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Koniec inteligentného alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začiatok alarmu IP kanála</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Koniec alarmu IP kanála</translation>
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
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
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
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu/záznamu</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba zachytenia</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Nezhoda normy video výstupu</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokálne nastavenie auto obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokálna konfigurácia rezervného disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokálne vytvorenie poľa</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokálne odstránenie poľa</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokálna migrácia poľa</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokálna obnova poľa</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokálna rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokálne vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokálne odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokálna oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokálne rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokálna aktualizácia RAID adaptéra</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Lokálna operácia: obnovenie hesla</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokálna operácia: export obrázkov</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokálna operácia: spustenie zachytávania</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokálna operácia: zastavenie zachytávania</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokálna operácia: práca so značkami</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdialené nastavenie auto obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdialená konfigurácia rezervného disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdialené vytvorenie poľa</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdialené odstránenie poľa</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdialená migrácia poľa</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdialená obnova poľa</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdialená rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdialené vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdialené odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdialená oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdialené rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdialená aktualizácia RAID adaptéra</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdialená operácia: export obrázkov</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdialená operácia: spustenie zachytávania</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdialená operácia: zastavenie zachytávania</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdialená operácia: práca so značkami</translation>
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
        <source>Start Capture</source>
        <translation>Spustiť zachytávanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastaviť zachytávanie</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstránenie expirovaných obrázkov</translation>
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
        <source>Video Signal Exception</source>
        <translation>Anomália video signálu</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Anomália nahrávania | zachytenia</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomália poľa</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Konfigurácia akcií spúšťaných jednotlivými typmi anomálií zariadenia.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Hlavný CVBS</translation>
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
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(napr. názov zariadenia, číslo zariadenia atď.).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovať HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formátovanie HDD zlyhalo!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátovanie dokončené</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD bol naformátovaný.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Formátovanie HDD zlyhalo!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Nemáte oprávnenie na formátovanie HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Pevný disk </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Nastavenia sviatkov.</translation>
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
        <translation>Konfigurácia ďalších parametrov. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Vyhľadanie vzdialených súborov zlyhalo!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nenašiel sa žiadny súbor!</translation>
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
        <source>No query log privilege.</source>
        <translation>Nemáte oprávnenie na vyhľadávanie v denníkoch.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny denník!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Využitie sieťových prostriedkov.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mb/s</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>vrátane typu zariadenia, počtu kanálov, počtu HDD atď.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>agregácia:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Plná frekvencia</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Bez prepínania</translation>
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
        <translation>Nastavenia nultého kanála.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Nastavenia sekvencie kanálov</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Nemáte oprávnenie na vzdialenú konfiguráciu.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametre zariadenia</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Zrušiť aktualizáciu? Zariadenie si ponechá firmvér, ktorý používa.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Aktualizácia zrušená.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Záloha denníka zariadenia</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Zoznam diskov:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Voľné miesto: 1000 MB</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Nepodarilo sa získať informácie o dostupných záložných diskoch!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomália pri zálohovaní súborov!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatok miesta, operácia nemôže pokračovať.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Záložné zariadenie neexistuje</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Zariadenie nemá denník</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohovanie súborov zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Prihlasuje sa...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Pridanie zlyhalo!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo sa prehráva. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametre zariadenia</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Pripojenie k zariadeniu zlyhalo.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet skupín.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Vytvorenie skupiny zlyhalo!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zariadenia online</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stav stráženia</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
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
        <translation>Dekodér</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Zastrážené</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Odstrážené</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Získanie informácií o zariadení zlyhalo.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Celková kapacita diskov (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Celkové voľné miesto (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Získanie informácií o kapacite diskov zlyhalo.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>agregácia:</translation>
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
        <translation>Odosiela: %1 kb/s</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Prijíma: %1 kb/s</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Max. kapacita záznamov a obrázkov všetkých kanálov prekračuje celkovú kapacitu HDD.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Kvóta disku</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Celkové miesto:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Kvóta pre záznam:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Kvóta pre obrázky:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Lokálne snímky</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Vyberte obrázok.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Naozaj chcete odstrániť vybrané súbory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Odstránenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Veľkosť (KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Vytvorené:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Niektoré súbory už existujú, chcete ich prepísať?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Súbory obrázkov</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Video súbory</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>Súbor uložený.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Súbory:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Uloženie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Odstrániť súbor</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokálne klipy</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Veľkosť súborov musí byť menšia ako 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>klip</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Naozaj chcete odstrániť vybrané súbory?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Odstránenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Veľkosť (MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Priradená kamera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Názov aktívneho bodu</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Farba aktívneho bodu</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Názov aktívneho bodu:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Priradená kamera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Farba aktívneho bodu:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informácie o mape</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otvoriť súbor obrázka</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Cesta k súboru je príliš dlhá.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Tento súbor neexistuje.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Načítanie súboru mapy zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Priradená mapa</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Názov aktívnej oblasti</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Farba aktívnej oblasti</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Názov aktívnej oblasti:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Priradená mapa:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Farba aktívnej oblasti:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Názov mapy:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Cesta k mape:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biela</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Sivá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Čierna</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hovor</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Zvuk</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovné pripojenie úspešné.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Získanie streamu zlyhalo, pripája sa znova.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomália hovoru.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Viac kľúčových slov oddeľte medzerami.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hľadať aktívny bod...</translation>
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
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Odstránia sa aktívne body a oblasti na tejto mape. Naozaj chcete odstrániť túto mapu?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nie je žiadna kamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nie je žiadna kamera alebo sú všetky kamery priradené k aktívnym bodom.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Naozaj chcete odstrániť tento aktívny bod?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nie je žiadna mapa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nie je žiadna mapa alebo sú všetky mapy priradené k aktívnym oblastiam.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Naozaj chcete odstrániť aktívne oblasti?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>E-mapa</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Optimálna veľkosť</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddialiť</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Súbor mapy neexistuje.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Zobraziť mapu</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Upraviť e-mapu</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Odobrať e-mapu</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Pridať kameru</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odobrať kameru</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Odobrať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Späť na nadradenú mapu</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Vymazať alarm</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Test e-mailu zlyhal! Skontrolujte nastavenia a stav siete.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Typ používateľa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Port SMTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Odosielateľ</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Príjemca01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Príjemca02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Príjemca03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenia e-mailu</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Rozsah nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Port musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Anomália siete.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Adresa je neplatná.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Zariadenie </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – synchronizácia času zlyhala.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Žiadny kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Žiadny kanál nemá oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytenie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Prepnúť kanál</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Vyberte kanál</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené snímky.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdialené zachytenie</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Zachytenie snímky zlyhalo.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené nahrávanie.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spustenie nahrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanál_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Počas prehrávania na požiadanie nastala anomália siete, prehrávanie ukončené.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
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
        <source>get stream timeout.</source>
        <translation>časový limit získania streamu.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nultý kanál túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Chcete zastaviť prehrávanie a pokračovať?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Vyhľadanie vzdialených záznamov</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nenašli sa žiadne súbory.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>V/V:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hľadania</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Po snímkach dopredu</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakajte</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručné zastavenie</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie dokončené.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomália sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Export obrázkov</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Veľkosť vybraných súborov:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Súbor:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Priebeh (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Export obrázkov úspešný: (%1), zlyhal: (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Port FTP musí byť od 0 do 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Server FTP nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo obsahuje symbol (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Port FTP musí byť od 0 do 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>nezmenené</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Vymazať text</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Tento názov skupiny už existuje.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Spúšťa sa sprievodca</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončené</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Sprievodca</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Vitajte v sprievodcovi pridaním kamier Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Tento sprievodca vám pomôže pridať do Vexmira kamery, ktoré potrebuje na bežnú prevádzku.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Kamera bola pridaná!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Vynechanie snímok HDD</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Bežný záznam:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Záznam s vynechaním snímok:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrázok:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Skupina HDD </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>Nastavenia HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Povoliť HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Samopodpísaný certifikát</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Samopodpísaný certifikát:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Názov subjektu:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Žiadosť o certifikát</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Žiadosť o certifikát:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Inštalovať podpísaný certifikát:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Port musí byť od 0 do 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Podpísaný certifikát</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Certifikát (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Nie je nainštalovaný žiadny podpísaný certifikát.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Nainštalovaný: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Najprv vyberte súbor podpísaného certifikátu.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Súbor certifikátu nemožno prečítať.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Súbor nie je certifikát.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Inštalácia certifikátu zlyhala.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Certifikát je nainštalovaný.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Čítanie certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Certifikát (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Uloženie certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Certifikát je uložený.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Názov subjektu nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Názov subjektu je príliš dlhý.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Upraviť sviatok</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Názov sviatku nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Názov sviatku nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Názov sviatku je príliš dlhý.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Prvý týždeň </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Druhý týždeň </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Tretí týždeň </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Štvrtý týždeň </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Posledný týždeň </translation>
    </message>
    <message>
        <source>month</source>
        <translation>mesiac</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Názov sviatku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Dátum začiatku</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Dátum konca</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuté</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Aktívna oblasť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Prejsť na mapu</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Vymazať alarm</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Čísla portov musia byť od 2000 do 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Vlastný protokol</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Vlastný protokol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Názov protokolu:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parametre hlavného streamu:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Typ prenosu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Cesta k zdroju:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parametre vedľajšieho streamu:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Povoliť vedľajší stream</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Vlastný </translation>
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
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Vlastný protokol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Názov protokolu nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Port hlavného streamu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Port vedľajšieho streamu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Názov protokolu už existuje.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Doménové meno</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>nezmenené</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Žiadny voľný IP kanál.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Doménové meno nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port musí byť od 1 do 65535.</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>Č. kanála nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Č. kanála musí byť od 1 do 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Názov zariadenia a sériové číslo nesmú byť oba prázdne.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Názov zariadenia nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Žiadna voľná položka IP zariadenia.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Zadané staré heslo sa nezhoduje.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>Heslo nesmie presiahnuť 16 bajtov.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>Konfigurácia IP kamery</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Sieťové parametre</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Názov IP kanála:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>Heslo IP kamery</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Heslo používateľa</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Názov IP kanála:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Staré heslo:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nové heslo:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Potvrdiť heslo:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Nemáte oprávnenie na pridanie skupiny.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet skupín.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Vytvorenie skupiny zlyhalo!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Nemáte oprávnenie na úpravu skupiny.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upraviť skupinu</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Nemáte oprávnenie na úpravu streamu.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Nemáte oprávnenie na odobratie streamu.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Táto kamera je v náhľade alebo sa prehráva. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Nemáte oprávnenie na odobratie skupiny.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade alebo sa prehráva. Naozaj ju chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Nemáte oprávnenie na prácu so streamami.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade alebo sa prehráva.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Presun kamier zlyhal!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Táto skupina už má max. počet kamier.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Kamery, ktoré zlyhali:</translation>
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
        <source>Update Camera Name</source>
        <translation>Premenovať kameru</translation>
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
        <source>Update camera name failed!</source>
        <translation>Premenovanie kamery zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet zariadení.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Pridať DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Vyberte skupinu.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Vyberte jednu skupinu.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Nemáte oprávnenie na pridanie skupiny.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Vyberte kameru.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Niektorá kamera tejto skupiny je v náhľade. Naozaj ho chcete zastaviť?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Vybrané kanály už v skupine existujú.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Táto skupina je v sekvenčnom náhľade. Naozaj ho chcete zastaviť?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Pripojenie k zariadeniu zlyhalo.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Všetky kanály tohto zariadenia už v skupine existujú.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Nemáte oprávnenie na úpravu zariadenia.</translation>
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
        <source>No remove device privilege.</source>
        <translation>Nemáte oprávnenie na odobratie zariadenia.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Niektorý kanál tohto zariadenia je v náhľade alebo sa prehráva. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Naozaj chcete odstrániť vybrané zariadenie?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Import streamov</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrať zariadenie</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importovať výber</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importovať všetko</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Názov nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Klávesnica je teraz v režime prepínania okien.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Klávesnica je teraz v režime ovládania PTZ.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Joystick je teraz v režime prepínania okien.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Joystick je teraz v režime ovládania PTZ.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Čas značky:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Názov značky:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Názov značky nesmie byť prázdny.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Typ denníka:</translation>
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
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Vyhľadávanie v denníkoch je obmedzené na obdobie jedného mesiaca.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hľadanie v lokálnom denníku</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Zobrazuje sa len prvých 100000 položiek. Zúžte hľadanie.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Nie je žiadny denník na zálohovanie.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Záloha lokálneho denníka</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Záloha úspešná.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Otvorenie súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Lokálny denník</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Typ denníka:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Kľúčové slová oddeľte medzerami.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Zálohovať denník</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Vybrať súbor zálohy denníka</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm snímača</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD plný</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm straty videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm detekcie pohybu</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm nenaformátovaného HDD</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm chyby čítania/zápisu HDD</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm sabotáže videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm nezhody video normy</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm neoprávneného prístupu</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm chyby video signálu</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm chyby nahrávania</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarm nezhody rozlíšenia vstupu/záznamu</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarm prekročenia stráženej plochy</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarm vstupu do oblasti</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarm výstupu z oblasti</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarm narušenia oblasti</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarm zdržiavania sa</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarm ponechaného predmetu</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarm parkovania</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarm rýchleho pohybu</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarm zhromažďovania osôb</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Sieťový náhľad</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hovor</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Nastavenie parametrov kanálov</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Súbor snímky z náhľadu</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokálne prehrávanie</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Záloha lokálnych súborov</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Nastavenie parametrov zariadenia</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Hľadanie v denníkoch</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Záloha denníkov</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Správa e-máp</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie lokálnych parametrov</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Odomknúť</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Denník alarmov</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Denník operácií</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systémový denník</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Zastavuje sa...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Táto operácia zastaví náhľad, chcete pokračovať?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Zastaviť sekvenciu</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť sekvenciu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Táto operácia zastaví sekvenciu aktuálnej skupiny, chcete pokračovať?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Táto skupina je v sekvenčnom náhľade. Naozaj ho chcete zastaviť?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Spustenie hovoru zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Získanie stavu streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Hľadanie zlyhalo!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie značiek.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nemáte oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Chcete nakonfigurovať e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Spustiť zobrazenie</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť sekvenciu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (menej ako 5 MB)</translation>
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
        <translation>Nemáte oprávnenie na zatvorenie programu.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokálne klipy</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Snímky</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Spustiť hovor</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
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
        <source>All Main Stream</source>
        <translation>Všetko na hlavný stream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Všetko na vedľajší stream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Zastaviť hovor</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Nastavenie úspešné, prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n kamera preskočená pre chýbajúce oprávnenie.</numerusform>
            <numerusform>%n kamery preskočené pre chýbajúce oprávnenie.</numerusform>
            <numerusform>%n kamier preskočených pre chýbajúce oprávnenie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Spustiť prehrávanie</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Zastaviť prehrávanie</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Migrácia poľa zlyhala!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrovať pole</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Migrovať pole</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disk poľa:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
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
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Zadajte cestu k súboru.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS už existuje.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Zadajte IP adresu</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Cesta k súboru nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Podporuje sa len 1 IP SAN.</translation>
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
        <translation>(GMT-11:00) Midwayské ostrovy, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Havaj</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Aljaška</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Tichomorský čas (USA a Kanada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Horský čas (USA a Kanada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Centrálny čas (USA a Kanada), Mexiko</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Východný čas (USA a Kanada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantický čas (Kanada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Nová Fundlandia</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brazília, Buenos Aires, Georgetown, Falklandy</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Stredný Atlantik, Ascension, Svätá Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azory, Kapverdy</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, Londýn</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisabon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlín, Brusel, Madrid, Paríž, Rím</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Káhira, Helsinki, Kaliningrad, Južná Afrika</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Rijád, Moskva, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teherán</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abú Zabí, Baku, Maskat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kábul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Jekaterinburg, Islamabad, Karáči, Taškent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombaj, Naí Dillí</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Káthmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Kolombo, Dháka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangún</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoj, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Peking, Hongkong, Perth, Singapur, Tchaj-pej</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Soul, Tokio, Jakutsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nová Kaledónia, Šalamúnove ostrovy</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fidži, Marshallove ostrovy</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Port NTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Interval synchronizácie NTP musí byť od 1 do 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Prispôsobiť</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Názov servera nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Názov servera nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Interval synchronizácie musí byť od 1 do 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet digitálnych kanálov.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informácie o kanáli</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>Konfigurácia parametrov kanálov zariadenia </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(napr. pridanie/odstránenie IP kamery atď.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Konfigurácia plánu nahrávania.</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení každému používateľovi.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Konfigurácia parametrov HDD.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Konfigurácia akcií spúšťaných jednotlivými typmi anomálií zariadenia.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Vyhľadanie súborov záznamu zariadenia.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Čítanie parametrov zlyhalo.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet digitálnych kanálov.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Pridať kanály</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Odstrániť kanál</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Naozaj chcete odstrániť kanál?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Názov skupiny:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Názov kamery:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Nenašli sa žiadne skupiny s touto kamerou.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Skupiny s touto kamerou:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Sieť prerušená</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Vyhľadanie vzdialených súborov zlyhalo!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nenašiel sa žiadny súbor!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Nemáte oprávnenie na vyhľadávanie súborov.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normálny stav</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Neformátovaný</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stav SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Nezhoda</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Spánok</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokálny</translation>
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
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Vyberte aspoň jeden disk.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formátovať HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formátovanie HDD zlyhalo!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formátovanie dokončené</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Nemáte oprávnenie na formátovanie HDD.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Pevný disk </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formátuje sa HDD </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>Pôvodné údaje na disku sa neodstránia. Naozaj chcete formátovať vybraný HDD?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD bol naformátovaný, NVR je potrebné reštartovať. Chcete ho reštartovať teraz?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Kapacita (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Voľné miesto (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>No query log privilege.</source>
        <translation>Nemáte oprávnenie na vyhľadávanie v denníkoch.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny denník!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>Parametre používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Uloženie zlyhalo! Dôvod: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Predvolená brána nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Nemáte oprávnenie na reštart NVR.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanály </translation>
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
        <source>User </source>
        <translation>Používateľ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomália </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Naozaj chcete reštartovať NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Resetovať NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Naozaj chcete obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Nemáte oprávnenie na obnovenie výrobných nastavení!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Obnovenie výrobných nastavení zlyhalo!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Ponechá sa len 8 časových úsekov na deň.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Pridať NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Naozaj chcete odstrániť vybraný NVR?</translation>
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
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametre NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Port alarmového hostiteľa musí byť od 0 do 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Adresa servera DNS1 nie je správna.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>Adresa servera DNS2 nie je správna.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>IP adresa alarmového hostiteľa nie je správna.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>Adresa servera DNS1 obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>Adresa servera DNS2 obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP adresa alarmového hostiteľa obsahuje symbol (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Adresa servera DNS2 nie je správna.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 obsahuje symbol (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Zariadenie online</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predvoľba:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Čas hliadky:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Rýchlosť hliadky:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D polohovanie</translation>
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
        <source>One-Touch Focus</source>
        <translation>Zaostrenie jedným dotykom</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Inicializácia objektívu</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Zaostrenie jedným dotykom zlyhalo.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reset objektívu zlyhal.</translation>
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
        <source>Preset </source>
        <translation>Predvoľba </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trasa</translation>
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
        <source>Call Patrol</source>
        <translation>Vyvolať hliadku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastaviť hliadku</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Upraviť bod hliadky</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Pridať predvoľbu</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Upraviť predvoľbu</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Tento názov predvoľby už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Odstránenie predvoľby zlyhalo: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Predvoľba bola odstránená.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Zastavte nahrávanie vzoru!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Čas hliadky musí byť od 1 do 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Rýchlosť hliadky musí byť od 1 do 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Pridať bod hliadky</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Čas nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Rýchlosť nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ovládanie PTZ zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Pozícia musí byť od 0 do 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet hexadecimálnych číslic musí byť párny, zadajte znova.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadajte platnú hexadecimálnu číslicu.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozícia nesmie byť prázdna.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Nastavenie paketov</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Identifikácia paketov</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Počiatočný identifikátor:</translation>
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
        <translation>Koncový identifikátor:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filter dátových paketov</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Text filtra:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozícia:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Vybrať priečinok</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisok</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Prehliadač obrázkov</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Nakresliť oblasť</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Vymazať oblasť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Predchádzajúca udalosť</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Ďalšia udalosť</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Zavrieť analýzu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Chcete zastaviť prehrávanie?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Nastavenie synchronizovaného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Nastavenie hlasitosti zlyhalo!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Karta nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Vyberte kameru na vyhľadávanie.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Vyhľadanie vzdialených záznamov</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>prihlásenie zlyhalo.</translation>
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
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky sa prekrývajú.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Riadenie toku nastavené počas sťahovania.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavenie riadenia toku zlyhalo.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Riadenie toku bolo nastavené.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Spustiť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručné zastavenie</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Zastaviť sťahovanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Sťahovanie dokončené.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Anomália sťahovania.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomália sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Stiahnuť podľa súboru</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Stiahnuť podľa času</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Čas konca</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Časový úsek 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Časový úsek 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Časový úsek 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Časový úsek 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Stiahnuť značky</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Veľkosť vybraných súborov:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Zostávajúce miesto na disku:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Riadenie toku (kb/s):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>rozsah od 0 do 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Najprv zastavte sťahovanie značiek.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Hľadanie dokončené.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Kamery, pri ktorých hľadanie súborov zlyhalo:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Hľadanie súborov so značkami zlyhalo.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>žiadny inteligentný súbor.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Zavrieť značky</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Hľadať podľa č. karty</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Typ súboru:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrónne</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchrónne prehrávanie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Zastaviť všetko</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Správa značiek</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Inteligentné hľadanie</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zachytenie</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Úprava súborov značiek</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Počas prehrávania na požiadanie nastala anomália siete, prehrávanie ukončené.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronizácia</translation>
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
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Správa značiek: toto zariadenie nepodporuje značky.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Najprv nakreslite oblasť hľadania.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené snímky.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Zachytenie snímky zlyhalo.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené nahrávanie.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spustenie nahrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Stiahnuť značky</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Spustiť hovor</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitálny zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Prepnúť</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Po snímkach</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>pomer zoomu sledovania</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Späť</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Náhľad zlyhal!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Spustiť hovor</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Ukončiť celú obrazovku</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Spustiť inteligentnú analýzu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rýchlo</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomaly</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Prehrávať po snímkach</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Rýchlo pridať značku</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Stiahnuť značky</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Nemáte oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>spustenie nahrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Čas bol synchronizovaný.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomália hovoru.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Voľné miesto na disku nestačí na nahrávanie.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovné pripojenie úspešné.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Získanie streamu zlyhalo, pripája sa znova.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Zastaviť hovor</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>spustenie 3D polohovania zlyhalo.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Získanie stavu inteligentnej analýzy zlyhalo.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Zastaviť inteligentnú analýzu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Prehrávanie dokončené.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normálne prehrávanie</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Sťahovanie dokončené!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Nemáte oprávnenie na vzdialené nahrávanie.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Pridanie značky zlyhalo!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Najprv zastavte sťahovanie.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Pridať vlastnú značku</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Sťahovanie súborov</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Spustenie inteligentnej analýzy zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Zastavenie inteligentnej analýzy zlyhalo</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Získanie pomeru zoomu sledovania zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Získanie pomeru zoomu sledovania zlyhalo </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Nastavenie pomeru zoomu sledovania zlyhalo</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>prihlásenie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>Nastavenia QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Povoliť QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP správy:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarmu:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP videa:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP zvuku:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP musí byť od 0 do 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Naozaj chcete skončiť?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Kapacita (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Voľné (GB)/Kapacita (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Rezervný disk</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Úloha</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Nepodarilo sa získať súbor schopností RAID! Kód chyby:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Nepodarilo sa získať informácie o fyzickom disku!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Nepodarilo sa získať informácie o poli!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Nepodarilo sa získať informácie o virtuálnom disku!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Nepodarilo sa získať informácie o pridelení kapacity poľa!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Zrušiť rezervu</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastaviť ako rezervu</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvoriť pole</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Nastavenie disku ako nerezervného zlyhalo!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Opätovné skenovanie RAID zlyhalo.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Opätovné skenovanie RAID úspešné.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Skenuje sa RAID, nezatvárajte okno...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Zariadenie to nepodporuje.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Odstrániť pole</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>Odstránením poľa „%1“ sa stratia všetky jeho údaje, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Pole bolo odstránené.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Odstránenie poľa zlyhalo!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Obnoviť pole</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrovať pole</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Vytvoriť virtuálny disk</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Odpojenie disku zlyhalo.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disk bol odpojený.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Odpája sa disk, nezatvárajte okno...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Pole neexistuje.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Virtuálny disk bol opravený.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Oprava virtuálneho disku zlyhala!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Odstrániť virtuálny disk</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Odstránením virtuálneho disku sa stratia všetky jeho údaje, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuálny disk bol odstránený.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Odstránenie virtuálneho disku zlyhalo!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Nepodarilo sa získať informácie o RAID adaptéri!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>Informácie o RAID adaptéri boli uložené.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Uloženie informácií o RAID adaptéri zlyhalo!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Cesta k súboru nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Prebieha aktualizácia...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Aktualizácia úspešná, reštartujte vzdialené zariadenie.</translation>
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
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart úspešný.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Spracúva sa...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuálny disk</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>Konfigurácia RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fyzický disk</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Znova skenovať</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Vytvoriť pole</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastaviť ako rezervu</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Bezpečne odpojiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovať</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Vytvoriť VD</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuálny disk</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Opraviť</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID adaptér</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informácie o adaptéri</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Počet rozhraní:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhrania:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Počet polí:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Počet virtuálnych diskov:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Podpora migrácie:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Podpora rozšírenia:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Auto obnova</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Aktualizácia adaptéra</translation>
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
        <source>Progress:</source>
        <translation>Priebeh:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Obnova poľa zlyhala!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Pole bolo obnovené.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Obnoviť pole</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Obnoviť pole</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Názov poľa:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Typ poľa:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disk poľa:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Detekcia pohybu</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarm priblíženia</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | Pohyb</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm výberu hotovosti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm a pohyb</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm vkladu hotovosti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Príkaz</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Ručný záznam</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Inteligentný záznam</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarm vibrácií</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarm prostredia</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Inteligentný alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Záznam PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Bezdrôtový záznam</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Tiesňový záznam</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Záznam pohyb | alarmový vstup | PIR | bezdrôtový | tiesňový</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Miesto potrebné na zálohu:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Nepodarilo sa získať informácie o dostupných záložných diskoch!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomália pri zálohovaní súborov!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>Veľkosť súborov presahuje voľné miesto, naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Nedostatok miesta, operácia nemôže pokračovať.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disk sa nenašiel.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Prebieha zálohovanie súborov.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Zálohovanie súborov zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Nastavenie diaľkového ovládača</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Stráženie ovládačom:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Oneskorenie:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Učenie ovládača:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Oneskorenie musí byť od 0 do 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Zastráženie ovládačom</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Odstráženie ovládačom</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>vlastné</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Učenie diaľkového ovládača</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Učenie bezdrôtového magnetického dverového snímača</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Oneskorenie je prázdne.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Zastráženie ovládačom zlyhalo!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Odstráženie ovládačom zlyhalo!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Zastráženie ovládačom úspešné.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Odstráženie ovládačom úspešné.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Učenie diaľkového ovládača zlyhalo!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Učenie diaľkového ovládača úspešné.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Učenie bezdrôtového magnetického dverového snímača zlyhalo!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Učenie bezdrôtového magnetického dverového snímača úspešné.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Prehrávač</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rýchlosť</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>čas/čas</translation>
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
        <translation>Názov značky</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Čas značky</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Riadenie toku (kb/s):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čakajte</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Vyberte súbor na stiahnutie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Spustenie vzdialeného sťahovania zlyhalo!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Nastavenie riadenia toku zlyhalo.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Riadenie toku bolo nastavené.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Ručné zastavenie</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomália sťahovania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokálne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Lokálne ručné nahrávanie</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokálne prehrávanie</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Lokálne nastavenie parametrov</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Lokálne hľadanie v denníku</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Lokálna rozšírená správa</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Lokálne zobrazenie parametrov</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Lokálna správa kanálov</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Lokálna záloha</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Lokálne vypnutie/reštart</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Vzdialené ručné nahrávanie</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Vzdialené hľadanie v denníku</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Vzdialená rozšírená správa</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Vzdialený hovor</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Vzdialený náhľad</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Vzdialené odosielanie alarmov</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Vzdialené ovládanie lokálneho výstupu</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Vzdialené ovládanie sériového portu</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Vzdialená rezervácia</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Vzdialená správa kanálov</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Vzdialené vypnutie/reštart</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>nezmenené</translation>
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
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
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
        <source>This user name already exist.</source>
        <translation>Toto používateľské meno už existuje.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Adresa MAC nie je správna.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok musí byť od 32 do 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Prispôsobiť</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Uloženie zlyhalo.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. dátový tok musí byť od 32 do 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Konfigurácia streamovacieho servera</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Uloženie parametrov rozsahu portov zlyhalo!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval rozsahu portov nesmie byť menší ako 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Č. portu musí byť od 554 do 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Port počúvania nesmie byť rovnaký ako súkromný port.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Vzdialená konfigurácia zlyhala!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet streamovacích serverov.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Pridať streamovací server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Niektorá kamera je v náhľade cez tento streamovací server.</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>Upraviť streamovací server</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Niektoré kamery sú v náhľade cez streamovací server. Naozaj ho chcete odstrániť?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Naozaj chcete odstrániť vybraný streamovací server?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Odobrať streamovací server</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Odstránenie úspešné. Prejaví sa po opätovnom pripojení.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Správa streamovacích serverov</translation>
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
        <source>Config</source>
        <translation>Nastaviť</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Port trap musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Port SNMP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Bez kontroly</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Bez overenia autorizácie</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Overenie autorizácie</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Názov komunity na čítanie nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Názov komunity na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Názov komunity na zápis nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Názov komunity na zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>IP adresa trap obsahuje symbol (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Používateľské meno na čítanie a zápis nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno na čítanie a zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Overovacie heslo na čítanie a zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie overovacieho hesla na čítanie a zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovacie heslo na čítanie a zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie šifrovacieho hesla na čítanie a zápis obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Používateľské meno len na čítanie nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Používateľské meno len na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Overovacie heslo len na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie overovacieho hesla len na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Šifrovacie heslo len na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Potvrdenie šifrovacieho hesla len na čítanie obsahuje symbol (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 okien v mriežke %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Nastavenie rezervného disku zlyhalo!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Rezervný disk bol nastavený.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Nastaviť ako rezervu</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Nastaviť rezervný disk</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fyzický disk:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Typ rezervného disku:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globálny rezervný disk</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Inteligentné zariadenie</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Konfigurácia inteligentného zariadenia</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>Nastavenia SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Povoliť SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Verzia SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresa proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Port proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Lokálna adresa:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(lokálne adresy oddeľte znakom ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS verzia 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS verzia 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Port musí byť od 1 do 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Spustenie hovoru zlyhalo.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Hlavný stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Vedľajší stream</translation>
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
        <translation>Konfigurácia sieťového pripojenia</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Uložené. Prejaví sa po opätovnom pripojení.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Konfigurácia OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Konfigurácia zobrazenia textu</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Konfigurácia zón súkromia</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Uloženie zlyhalo! Kamery s chybou:</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Adresa PTZ musí byť od 0 do 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Konfigurácia PTZ</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenia</translation>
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
        <translation>Prístupové údaje kamery boli nastavené.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Nastavenie prístupových údajov kamery zlyhalo.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Nastavujú sa prístupové údaje kamery...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Konfigurácia kvality</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>vstup mikrofónu</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>linkový vstup</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Nastavenia kvality sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Nastavenia nahrávania sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Nastavenia zobrazenia sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Nastavenia pohybu sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Nastavenia sabotáže sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Nastavenia straty videa sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Nastavenia PTZ sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Nastavenia pripojenia sa zmenili, chcete ich teraz uložiť?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Inicializácia knižnice inteligentnej konfigurácie zlyhala.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Nakresliť zónu súkromia</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Nakresliť OSD/názov/text</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-RRRR</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>RRRR MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD RRRR</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-RRRR</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM RRRR</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 hodín</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 hodín</translation>
    </message>
    <message>
        <source>small</source>
        <translation>malé</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>stredné</translation>
    </message>
    <message>
        <source>large</source>
        <translation>veľké</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>priehľadné, blikajúce</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>priehľadné, neblikajúce</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>blikajúce, nepriehľadné</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>nepriehľadné, neblikajúce</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(napr. plán stráženia, akcie spúšťané alarmom, oblasť detekcie atď.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Konfigurácia parametrov videa </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(napr. jas, odtieň, kontrast, sýtosť atď.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Konfigurácia kvality obrazu, rozlíšenia a ďalších parametrov videa.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Konfigurácia plánu nahrávania.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Konfigurácia parametrov zobrazenia vrátane OSD, masky súkromia atď.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Konfigurácia parametrov detekcie pohybu </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Konfigurácia parametrov sabotáže videa </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Konfigurácia parametrov detekcie straty videa </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(napr. čas stráženia, akcie spúšťané alarmom atď.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Konfigurácia parametrov PTZ (napr. prenosová rýchlosť, protokol, adresa PTZ atď.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Konfigurácia parametrov pripojenia </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(napr. protokol, typ streamu, povolenie/zakázanie streamovacieho servera atď.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Konfigurácia detekcie pohybu</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Konfigurácia detekcie sabotáže</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Konfigurácia detekcie straty videa</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Citlivosť (%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Štandard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Režim1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Režim2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Režim3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Nastavenie parametrov kamery zlyhalo. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Nastavenia obrazu: jas</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Nastavenia obrazu: kontrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Nastavenia obrazu: sýtosť</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Nastavenia obrazu: odtieň</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Nastavenia obrazu: ostrosť</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Nastavenia obrazu: redukcia šumu</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Anomália siete, %1 nezískal súbor schopností. Kód chyby: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Anomália siete, %1 nezískal hodnoty schopností.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Parametre CCD</translation>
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
        <source>Camera is not added in NVR</source>
        <translation>Kamera nie je pridaná do NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Nepodporovaný typ záznamu.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Konfigurácia nahrávania</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sýtosť:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Odtieň:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Ostrosť:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Redukcia šumu:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Prvky videa:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informácie o kamere:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Typ rozhrania:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Kvalita hlavného obrazu:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hlavný stream (normálny):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Veľkosť súborov za deň:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Kvalita vedľajšieho obrazu:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Vedľajší stream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Povoliť parametre udalosti</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Kvalita obrazu udalosti:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hlavný stream (udalosť):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Prvky zvuku:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Typ kódovania zvuku:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Typ zvukového vstupu:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopírovať do...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Použiť DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Plán nahrávania:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Použiť NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Plán snímok:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Zobraziť názov kamery</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Zobraziť dátum</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formát dátumu:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formát času:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Zobraziť deň v týždni</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Atribút OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Veľkosť písma OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Povoliť zóny súkromia</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Zobrazenie textu:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Povoliť detekciu pohybu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán stráženia:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Prepojenie na e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obrázok na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Povoliť detekciu sabotáže</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Povoliť detekciu straty videa</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresa PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovať</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Typ kamery:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Použiť streamovací server</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamovací server:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamovacie servery</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Citlivosť </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Celá oblasť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Nastavenia
obrazu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotáž</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Strata videa</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Pripojenie</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Súkromie</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostiteľské zariadenie</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Nastavenie inteligentného zariadenia</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opätovné pripojenie úspešné.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Získanie streamu zlyhalo, pripája sa znova.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>Stav streamu</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Názov skupiny:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Názov kamery:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stav nahrávania</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stav signálu</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stav hardvéru</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Dátový tok (kb/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Počet pripojení</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Pripojená IP kamera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stav kamery</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Bez záznamu</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Zvuk alarmu</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Čas zobrazenia na videostene:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Platnosť denníka:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Mierka zobrazenia:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Čas okamžitého prehrávania:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Kvalita obrazu:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Výkon siete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Výkon CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Povoliť panel nástrojov</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorita prehrávania z NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatické spustenie</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Obnoviť náhľad</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Automatická synchronizácia času:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Automaticky prepínať stream</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Video súbory ukladať do:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Obrázky ukladať do:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Vzdialené konfiguračné súbory ukladať do:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Pohyb:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Anomália videa:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Anomália zariadenia:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP:</translation>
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
        <source>Email From:</source>
        <translation>Odosielateľ:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Príjemca:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Povoliť SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Testovací e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(nezmenené)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Konfigurácia všeobecných nastavení Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(čas zobrazenia na videostene, platnosť denníka, kvalita obrazu atď.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Konfigurácia cesty ukladania súborov záznamu, zachytených snímok,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>vzdialených konfiguračných súborov atď.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Konfigurácia zvuku alarmu pre detekciu pohybu, anomáliu videa,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarmový vstup a anomáliu zariadenia.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Konfigurácia parametrov odosielania/prijímania e-mailov.</translation>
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
        <translation>Týždeň</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Pol mesiaca</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Mesiac</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Otvoriť zvukový súbor</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Zvukové súbory</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Jazyk sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>Jazyk sa zmení pri ďalšom spustení klienta.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Názov nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Heslo obsahuje symbol (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Č. portu SMTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Cesta k priečinku je pre cesty záznamov príliš dlhá.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Systémový priečinok nemôže obsahovať súbory klienta.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>Do priečinka nemožno zapisovať.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Cesta nie je priečinok.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>V priečinku video súborov nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>V priečinku obrázkov nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Chcete napriek tomu uložiť cesty?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Cesta k video súborom sa zmenila, reštartujte klienta.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Výkon CPU sa zmenil, spustite videá znova.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Výkon siete sa zmenil, spustite náhľad znova.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie lokálnych parametrov</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Konfigurácia systému bola obnovená na predvolenú.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Chcete uložiť zmenené nastavenia systému?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Pri ďalšom prihlásení budete musieť zadať používateľské meno a heslo</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Súbor neexistuje.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neplatná e-mailová adresa.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Na test zmeneného účtu zadajte heslo znova.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mailu</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Testovací e-mail bol odoslaný.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nemáte oprávnenie na e-mail.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Upraviť značku</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Odstrániť značku</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Naozaj chcete odstrániť značku?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbaliť</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Č. karty</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Typ transakcie</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Suma transakcie</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Vloženie karty</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Vysunutie karty</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťaný kanál</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Nastavenie času</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Čítanie stavu</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Dopyt</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Vklad</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmena PIN</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Násobiteľ musí byť od 0 do 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Dodatočná dĺžka musí byť od 0 do 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Pevná dĺžka musí byť od 0 do 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Min. hodnota musí byť od 0 do 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Max. hodnota musí byť od 0 do 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Os X musí byť od 0 do 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Os Y musí byť od 0 do 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Pevný posun nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Násobiteľ nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Dĺžka dodatočných znakov nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Pevná hodnota nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Min. nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Max. nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Hodnota dĺžky nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Pozícia nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Os X nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Os Y nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Počet hexadecimálnych číslic musí byť párny, zadajte znova.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Zadajte platnú hexadecimálnu číslicu.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Max. hodnota premennej nesmie byť menšia ako min. hodnota.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Nastavenie transakcií</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Pevný posun</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Posun podľa značky</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Hodnota značky:</translation>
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
        <translation>Násobiteľ:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Dĺžka dodatočných znakov:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Premenlivý</translation>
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
        <translation>Ukončovací znak:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Hodnota dĺžky:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozícia:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Pozícia prekrytia</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Os X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Os Y:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Zobraziť predponu:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Kód akcie:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Oneskorenie musí byť od 0 do 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analógový </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Oneskorenie nesmie byť prázdne.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Nastavenie spúšťania</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Spúšťaný kanál</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Povoliť oneskorenie</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Oneskorenie:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Zmena úrovne používateľa zlyhala!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Zmena používateľského mena zlyhala!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(nezmenené)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Zmena hesla používateľa zlyhala!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Základné info</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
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
        <source>Verify:</source>
        <translation>Overenie:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnenia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Toto používateľské meno už existuje.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrácia zlyhala!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Uložené!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrávať</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Konfigurácia kamier</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Prehrávať vzdialené súbory</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Sťahovať vzdialené súbory</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Vzdialené nahrávanie</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Hovor</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Zálohovať lokálne snímky</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Zálohovať lokálne záznamy</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Konfigurácia parametrov zariadení</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Odoslať e-mail</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Ovládať videostenu</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Nastaviť plán nahrávania</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Správa skupín</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Správa dekodérov</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Zavrieť program</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Nastavenie lokálnych parametrov</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Konfigurácia e-máp</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Konfigurácia videosteny</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Import | export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Spravovať všetky denníky</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Spravovať všetkých používateľov</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Registrovať správcu</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovať</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Zamknúť reláciu</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Zmeniť používateľa</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Zaregistrujte superpoužívateľa.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Zadané heslá sa nezhodujú.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registrácia superpoužívateľa zlyhala.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Príliš veľa neúspešných pokusov. Skúste znova o %1 s.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Používateľ neexistuje.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Heslo nie je správne.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Niektorá kamera je v náhľade alebo sa prehráva, chcete ju zastaviť?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Odomknutie používateľa</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Superpoužívateľ</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>Pridať používateľa</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Upraviť používateľa</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Naozaj chcete odstrániť vybraného používateľa?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Vstup nesmie obsahovať žiadny z týchto znakov:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Odhlásenie používateľa</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prihlásenie používateľa</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Zachytená anomália databázy, reštartujte program. Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Pridelenie pamäte zlyhalo, reštartujte program.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Zachytená neznáma chyba, reštartujte program. Kód chyby prvej úrovne: %1. Kód chyby druhej úrovne: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Rozlíšenie obrazovky je menšie ako 1024*768, naozaj chcete spustiť program?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Klient je už spustený.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Obraz databázy na disku je poškodený, skúša sa oprava.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Prejaví sa po reštarte.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Inicializujú sa parametre, čakajte...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Inicializácia klienta...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Obnovuje sa stav...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarm snímača</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm HDD plný</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm straty videa</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm detekcie pohybu</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm nenaformátovaného HDD</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm chyby čítania/zápisu HDD</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm sabotáže videa</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm nezhody video normy</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm neoprávneného prístupu</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomália video signálu</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm chyby nahrávania</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomália poľa</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu/záznamu</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Neznámy alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Alarm PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Bezdrôtový alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Tiesňový alarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarm prekročenia stráženej plochy</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarm vstupu do oblasti</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarm výstupu z oblasti</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarm narušenia oblasti</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarm zdržiavania sa</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarm ponechaného predmetu</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarm parkovania</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarm rýchleho pohybu</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarm zhromažďovania osôb</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Zastráženie zlyhalo, názov zariadenia: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Zastráženie zlyhalo, názov NVR: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Zastráženie zlyhalo, názov dekodéra: %s, kód chyby: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP kamera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nultý kanál</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Databáza sa aktualizuje.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Databáza neexistuje alebo je len na čítanie.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Nastala anomália databázy, preinštalujte databázu. Kód:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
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
        <translation>Upozornenie</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Pracovný režim</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Typ šifrovania</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Sila signálu</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Rýchlosť (Mb/s)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Spravovať</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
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
        <translation>Automatické prepínanie</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Káblový režim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Súbory certifikátov</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Otvoriť súbor certifikátu</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Výber Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>Kľúč %1 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč %1 nesmie obsahovať tieto symboly (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Zadajte platné hexadecimálne znaky.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Zadajte 10 hexadecimálnych znakov.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Zadajte 26 hexadecimálnych znakov.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Zadajte 5 znakov ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Zadajte 13 znakov ASCII.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Kľúč 1 nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Kľúč 1 nesmie obsahovať tieto symboly (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Dĺžka kľúča musí byť od 0 do 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identita nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 nie je správny.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2 nie je správny.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID nesmie obsahovať tieto symboly (napr. &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>PIN kód zariadenia bol aktualizovaný.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Aktualizácia PIN kódu zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN kód nie je správny.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Oprava zlyhala.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Oprava úspešná.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Zastavenie odosielania certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Odosielanie certifikátu bolo zastavené.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Cesta k súboru certifikátu nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Odoslanie certifikátu zlyhalo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certifikát bol odoslaný.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Sieť odpojená. Stav neznámy.</translation>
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
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximalizovať</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Veľkosť okna</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Otvoriť súbor snímky</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Otvoriť video súbor</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>Sys&amp;tém</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Zmeniť používateľa</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importovať konfiguračný súbor klienta</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exportovať konfiguračný súbor klienta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Zobrazenie e-mapy</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Vyhľadávanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Konfigurácia kamery</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Správa DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Vysielanie</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Zastráženie zariadení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Otvoriť sprievodcu</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Používateľská príručka</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Niektoré zariadenie práve vysiela hovor alebo prebieha hovor, najprv ho zastavte.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Nemáte oprávnenie na import konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Vyberte súbor databázy</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Súbory databázy</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Import do databázy</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Import databázy zlyhal, tento súbor nemožno importovať. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Prebieha import do databázy.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databázy boli importované. Reštartujte program.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nemáte oprávnenie na export konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exportovať súbor databázy</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Export databázy</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databázy boli exportované.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Používateľská príručka sa nenašla.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP kamera </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Sekvencia v jednom okne</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Sekvencia vo viacerých oknách</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Čas zobrazenia</translation>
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
        <translation>Počas náhľadu nemožno konfigurovať.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sér. č.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Zastaviť vysielanie</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nemáte oprávnenie na vysielanie.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Spustenie vysielania zlyhalo!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Spustiť vysielanie</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Sér. č. zariadenia</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Konfigurácia zariadenia</translation>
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
        <source>Channels</source>
        <translation>Kanály</translation>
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
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Nultý kanál</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Prostriedky</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>Bankomat</translation>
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
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>Verzia kódovania/dekódovania:</translation>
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
        <source>Device No.:</source>
        <translation>Č. zariadenia:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Prepisovanie záznamov:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Mierka hlavného BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Mierka spot BNC:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Synchrónna IP kamera</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Režim výstupu menu:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play IP kamier</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Analógové kanály:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Povoliť/zakázať</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitálne kanály:  </translation>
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
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Správa vlastných protokolov</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nastavenia siete</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Odolnosť voči výpadku siete</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Vyváženie záťaže</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Viac adries</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>Sieťová karta 1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>Sieťová karta 2</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU (bajty):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zariadenia:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Predvolená trasa:</translation>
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
        <translation>Hlavná sieťová karta:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Port RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Rozšírené</translation>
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
        <translation>Rozšírené:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Letný čas:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Nastavenia plánu alarmu, najviac 8 časových úsekov na deň.</translation>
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
        <source>Other Alarm</source>
        <translation>Iný alarm</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Typ alarmu:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Režim spúšťania alarmu.</translation>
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
        <source>Disk Raid</source>
        <translation>Diskový RAID</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Konfigurácia NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Konfigurácia RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Konfigurácia eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Odstrániť neplatné disky</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Záloha denníka zariadenia</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovať</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Režim úložiska:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Atribút skupiny HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kvóta</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Vynechanie snímok</translation>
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
        <source>Email Linkage</source>
        <translation>Prepojenie na e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Súbor záznamu</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Súbor snímky</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Atribút:</translation>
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
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportovať obrázky</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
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
        <source>RS232 Settings</source>
        <translation>Nastavenia RS-232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Sériový port:</translation>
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
        <source>Update and Control</source>
        <translation>Aktualizácia a ovládanie</translation>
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
        <source>Remote control Settings</source>
        <translation>Nastavenia diaľkového ovládača</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Nastavenia diaľkového ovládača:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Nastavenia letného času</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povoliť letný čas</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Posun letného času:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Nastavenie parametrov</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Kódovanie nultého kanála:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekv.:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Nastavenia rozdelenia obrazovky</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Čas zobrazenia:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Poradie kamier:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Stav využitia prostriedkov</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Náhľad:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Prehrávanie:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Modul IP kamery:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Čítanie/zápis sieťového disku:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Nastavenia bankomatu</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>Bankomat:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Povoliť bankomat</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Režim vstupu:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Sieťové zachytávanie</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP sieť</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Sériové zachytávanie</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Sériová sieť</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Typ bankomatu:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analýza paketov:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Informácie o transakcii:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Spúšťanie kanála:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Pre tieto súbory nie je nastavený priečinok. Vyberte ho v Možnostiach systému, „%1“</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>Do priečinka „%1“ nemožno zapisovať. Vyberte iný v Možnostiach systému, „%2“</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenia</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adresa servera DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adresa servera DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP alarmového hostiteľa:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Port alarmového hostiteľa:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Formulár akcií</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>Prepojenie PTZ</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>popis</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Č. kanála:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Prepojenie na e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Upozornenie na monitore</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Odoslať obrázok na FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Zoznam akcií</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavenia DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Povoliť DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Typ protokolu:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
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
        <source>Domain:</source>
        <translation>Doména:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Nastavenia letného času</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Povoliť letný čas</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Ut</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Št</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>So</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Posun letného času:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenia e-mailu</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázané</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail odosielateľa:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Heslo odosielateľa:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail príjemcu:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Interval odosielania:</translation>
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
        <translation>Príloha</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Povoliť SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovať</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Nastavenia e-mailu</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-mailová adresa:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>Nastavenia FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>Hlavný FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Server FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Port FTP:</translation>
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
        <source>Directory:</source>
        <translation>Priečinok:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Uložiť do koreňového priečinka</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Povoliť hlavný priečinok</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Povoliť podpriečinok 2. úrovne</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Hlavný priečinok:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Povoliť názov zariadenia</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Povoliť číslo zariadenia</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Povoliť IP zariadenia</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Podpriečinok:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Povoliť názov kanála</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Povoliť číslo kanála</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Druhý FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>Nastavenia NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP servera</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Cesta k súboru</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <translation>Nastavenia NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Povoliť NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Port NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronizovať každých:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Časové pásmo:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>hod.</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>Nastavenia PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Povoliť PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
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
        <source>Confirm Password:</source>
        <translation>Potvrdiť heslo:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>Nastavenia SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Port SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Povoliť SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Povoliť SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Komunita na čítanie:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Komunita na zápis:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Port trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Povoliť SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Čítanie a zápis</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Úroveň zabezpečenia:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Typ overenia:</translation>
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
        <translation>Overovacie heslo:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Potvrdiť heslo:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Typ šifrovania:</translation>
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
        <translation>Šifrovacie heslo:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Potvrdiť heslo:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Len na čítanie</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Výber Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Dostupné bezdrôtové siete</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Nastavenia Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Nastavenia Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Nastavenia Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrať...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Pracovný režim:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Spravovať</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Režim zabezpečenia:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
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
        <translation>Typ šifrovania:</translation>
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
        <translation>Režim overenia:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Otvorený režim</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Zdieľaný režim</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Dĺžka kľúča:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bitov</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bitov</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bitov</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Typ kľúča:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex.</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Kľúč 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Kľúč 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Kľúč 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Kľúč 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Typ overenia:</translation>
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
        <translation>Anonymná identita:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identita:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Používateľské meno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Verzia EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Typ vnútorného overenia:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Verzia PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Označenie PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certifikát CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certifikát používateľa:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certifikát súkromného kľúča:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN zariadenia:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Typ pripojenia:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN AP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN kód smerovača:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Nastavenia WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Režim sieťovej karty:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Povoliť DHCP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>Získať DNS automaticky</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Využitie eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Záznam / snímka</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Zálohovať</translation>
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
        <translation>Všetky skupiny</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>Atribút HDD</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>Č. HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>Č. skupiny HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Atribút:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundantný</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Len na čítanie</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Atribút skupiny HDD</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Č. skupiny HDD</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nový riadok</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nový stĺpec</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>Č. IP kanála:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Režim prihlásenia:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/doménové meno:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sér. č. zariadenia:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Doménové meno zariadenia:</translation>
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
        <source>Channel No.:</source>
        <translation>Č. kanála:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Č. kanála musí byť od 1 do 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Výrobca:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Spôsob pridania:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Súbor denníka</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Otvoriť súbor denníka</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Súbory denníka (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Názov servera</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Poznámka k alarmu</translation>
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
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Súbor denníka sa nezhoduje!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Lokálny denník</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Vzdialený denník</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> neexistuje.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nový riadok</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nový stĺpec</translation>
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
        <translation>Pridať kanály</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Prezývka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Sér. č. NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Kopírovanie plánu NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovať do:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Konfigurácia NVR</translation>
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
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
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
        <source>HDD Number:</source>
        <translation>Počet HDD:</translation>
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
        <source>Encode Version:</source>
        <translation>Verzia kódovania:</translation>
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
        <source>Record Replace:</source>
        <translation>Prepisovanie záznamov:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitálne kanály:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanál:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Plán:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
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
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátovať</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Priebeh:</translation>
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
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Atribút:</translation>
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
        <source>Reboot</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Nemáte oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Nemáte oprávnenie na ovládanie PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Nemáte oprávnenie na snímky.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Nemáte oprávnenie na nahrávanie.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Nemáte oprávnenie na konfiguráciu kamery.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené prehrávanie.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nemáte oprávnenie na vzdialené sťahovanie.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Nemáte oprávnenie na prehrávanie video súborov.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Nemáte oprávnenie na hovor.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Nemáte oprávnenie na synchronizáciu času.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Nemáte oprávnenie na zálohovanie lokálnych snímok.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Nemáte oprávnenie na zálohovanie lokálnych záznamov.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Nemáte oprávnenie na zvukové vysielanie.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Nemáte oprávnenie na konfiguráciu e-máp.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Kamera nemá oprávnenie na náhľad.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Niektoré kamery nemajú oprávnenie na náhľad.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>spustenie náhľadu zlyhalo.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Spustenie vzdialeného prehrávania zlyhalo!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Zachytenie snímky zlyhalo.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Počas prehrávania kamery %1 nastala anomália, prehrávanie zastavené!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Počas sťahovania z kamery %1 nastala anomália, sťahovanie zastavené!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Upraviť skupinu</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odobrať skupinu</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Upraviť kameru</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odobrať kameru</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Spustiť náhľad</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Zastaviť náhľad</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Snímka z náhľadu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Spustiť nahrávanie náhľadu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Zastaviť nahrávanie náhľadu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládanie PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Spustiť hovor</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Zastaviť hovor</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchronizovať čas</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Spustiť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Zastaviť vzdialené prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Spustiť prehrávanie</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zastaviť prehrávanie</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Spustiť sťahovanie prehrávania</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Zastaviť sťahovanie prehrávania</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Snímka z prehrávania</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Spustiť lokálne prehrávanie</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Zastaviť lokálne prehrávanie</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Pridať mapu</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Upraviť mapu</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Odobrať mapu</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Pridať aktívny bod</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Upraviť aktívny bod</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Odobrať aktívny bod</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Pridať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Upraviť aktívnu oblasť</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Odobrať aktívnu oblasť</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail odoslaný</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Odoslanie e-mailu zlyhalo</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Spustiť nahrávanie vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Zastaviť nahrávanie vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Spustiť auto otáčanie</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Zastaviť auto otáčanie</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operácia s predvoľbou PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operácia s trasou PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operácia s hliadkou PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Snímka zo vzdialeného prehrávania</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Spustenie nahrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Zapnutie zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Voľné miesto na disku nestačí na nahrávanie.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Spustenie 3D polohovania zlyhalo.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Celkový počet trás hliadky dosiahol maximum.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Konfigurácia parametrov kanálov</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Vyhľadanie vzdialených súborov</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Konfigurácia alarmových výstupov</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Konfigurácia sviatkov alarmových výstupov</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Konfigurácia alarmových vstupov</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Konfigurácia sviatkov alarmových vstupov</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Záloha vzdialených súborov</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Záloha vzdialených snímok</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Vyhľadanie vzdialených snímok</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Konfigurácia parametrov NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Konfigurácia parametrov HDD</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Konfigurácia skupín HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Konfigurácia kvót HDD</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Nemáte oprávnenie na import konfiguračného súboru.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nemáte oprávnenie na export konfiguračného súboru.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu e-mailu.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu SNMP.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu QoS.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Zariadenie nepodporuje konfiguráciu HTTPS.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Konfigurácia sieťových parametrov</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Konfigurácia parametrov DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Konfigurácia parametrov NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Konfigurácia parametrov e-mailu</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Konfigurácia parametrov RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Konfigurácia parametrov Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Konfigurácia parametrov Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Konfigurácia parametrov QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Konfigurácia parametrov HTTPS</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Konfigurácia parametrov používateľov</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet používateľov.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Konfigurácia parametrov anomálií</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Konfigurácia všeobecných parametrov</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Konfigurácia parametrov škálovania</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Konfigurácia parametrov synchronizácie</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Konfigurácia režimu výstupu menu</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart úspešný.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Konfigurácia sviatkov</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Konfigurácia ďalších parametrov</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Konfigurácia parametrov nultého kanála</translation>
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
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Vyberte fyzický disk.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>Začína sa migrácia poľa, počas migrácie nevyberajte fyzické disky. Po dokončení migrácie reštartujte zariadenie.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globálny rezervný disk</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Rezervný disk poľa</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID disk</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disk stratený</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Degradované</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Podnormálne</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Cudzí</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstránené</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Žiadna úloha</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Úloha prerušená</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Úloha pozastavená</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Kontrola konzistencie a oprava</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Kontrola konzistencie</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Rýchla inicializácia</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Inicializácia na pozadí</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrovať</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Inicializácia v popredí</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Spätné kopírovanie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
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
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>Začiatok alarmu VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Koniec alarmu VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Začiatok alarmu ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Koniec alarmu ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Začiatok bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Koniec bezdrôtového alarmu</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Začiatok alarmu PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Koniec alarmu PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Začiatok tiesňového alarmu</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Koniec tiesňového alarmu</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Začiatok alarmu IP kanála</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Koniec alarmu IP kanála</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Strata videa</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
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
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Sieť prerušená</translation>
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
        <source>IPC Address Conflict</source>
        <translation>Konflikt adresy IP kamery</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Chyba zachytenia</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Nezhoda normy video výstupu</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Nezhoda rozlíšenia vstupu/záznamu</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
        <translation>Čas lokálnej konfigurácie</translation>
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
        <source>Local Operation: Restore Password</source>
        <translation>Lokálna operácia: obnovenie hesla</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>Špecifické pre Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokálna operácia: export obrázkov</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Vzdialená operácia: export obrázkov</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokálne nastavenie auto obnovy</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokálna konfigurácia rezervného disku</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokálne vytvorenie poľa</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokálne odstránenie poľa</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokálna migrácia poľa</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokálna obnova poľa</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokálna rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokálne vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokálne odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokálna oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokálne rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokálna aktualizácia RAID adaptéra</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Vzdialené nastavenie auto obnovy</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Vzdialená konfigurácia rezervného disku</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Vzdialené vytvorenie poľa</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Vzdialené odstránenie poľa</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Vzdialená migrácia poľa</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Vzdialená obnova poľa</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Vzdialená rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Vzdialené vytvorenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Vzdialené odstránenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Vzdialená oprava virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Vzdialené rozšírenie virtuálneho disku</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Vzdialená aktualizácia RAID adaptéra</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokálna operácia: spustenie zachytávania</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokálna operácia: zastavenie zachytávania</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokálna operácia: práca so značkami</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Vzdialená operácia: spustenie zachytávania</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Vzdialená operácia: zastavenie zachytávania</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Vzdialená operácia: práca so značkami</translation>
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
        <source>Start Capture</source>
        <translation>Spustiť zachytávanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zastaviť zachytávanie</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Odstránenie expirovaných obrázkov</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Záloha je dokončená.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Vyberte záložné zariadenie.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Testovací e-mail úspešný.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Chybný dátum sviatku!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Časové úseky sa prekrývajú.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Tento IP kanál už existuje.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Vybrať záložné zariadenie</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet zariadení.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Pridať zariadenie</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Upraviť zariadenie</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Odobrať zariadenie</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Vzdialené nastavenie</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet NVR.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Vyhľadávanie vzdialených záznamov je obmedzené na obdobie jedného dňa.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vzdialené zachytenie</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Chybné používateľské meno alebo heslo. Skontrolujte používateľské meno alebo heslo.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Chýba oprávnenie. Prihlásený používateľ nemá oprávnenie na túto operáciu so zariadením.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK nie je inicializované. Pred ostatnými rozhraniami zavolajte rozhranie QDR_Init().</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Chybné číslo kanála. Zariadenie nemá príslušný kanál alebo je tento kanál zakázaný.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Počet používateľov pripojených k zariadeniu prekračuje maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Verzie SDK a zariadenia sa nezhodujú.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Pripojenie k zariadeniu zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Odoslanie údajov do zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Príjem údajov zo zariadenia zlyhal.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Zariadenie alebo sieť je zaneprázdnená, časový limit odpovede na požiadavku vypršal.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Prenesené údaje sú nesprávne. Chyba v údajoch odoslaných do zariadenia alebo prijatých zo zariadenia.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Chybné poradie volania.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Časový limit príkazu zariadenia vypršal.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Chybné číslo sériového portu. Zadaný sériový port na odoslanie údajov neexistuje.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Chybné číslo alarmového portu.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Chyba parametra.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanál je v chybovom stave.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Nie je žiadny pevný disk.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Chybné číslo HDD. HDD na formátovanie neexistuje.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Pevný disk zariadenia je plný.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Chyba HDD zariadenia.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Zariadenie túto funkciu nepodporuje.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Zariadenie je zaneprázdnené (vyhradené pre viacnásobné dekódovanie).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Úprava v zariadení zlyhala.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formát zadaného hesla nie je správny.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Pevný disk sa formátuje, operáciu nemožno vykonať.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov. Zariadeniu možno chýba pamäť.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operácia so zariadením zlyhala.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Program nedokázal zachytiť hlas alebo otvoriť zvukový výstup počas hovoru alebo vysielania.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Zariadenie vedie hovor s iným klientskym programom.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Zadaný čas nie je správny.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Na prehrávanie nie je určený žiadny súbor.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Vytvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Posledná operácia nie je dokončená.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Získanie aktuálneho času prehrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Prehrávanie zlyhalo.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formát zadaného súboru nie je správny.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Cesta je chybná.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Chyba pridelenia prostriedkov. Počítaču možno chýba pamäť.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Chyba režimu zvukovej karty. Použitý režim prehrávania zvuku sa nezhoduje s konfiguráciou.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Nedostatočná vyrovnávacia pamäť.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Vytvorenie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Nastavenie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Počet pripojení alebo náhľadov prekračuje maximum podporované SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Používateľ neexistuje. ID prihláseného používateľa bolo zrušené alebo nie je dostupné.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Zápis do pamäte flash zariadenia počas aktualizácie zlyhal.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aktualizácia zariadenia zlyhala.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>Dekódovacia karta je inicializovaná.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Počet prihlásených používateľov dosiahol maximum.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Získanie IP alebo MAC lokálneho počítača zlyhalo.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Kanál zariadenia nezačal kódovať.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP adresa sa nezhoduje.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>Adresa MAC sa nezhoduje.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Nezhoda jazyka. Jazyk firmvéru sa nezhoduje s jazykom zariadenia.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Počet prehrávaných kanálov dosiahol maximum.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Na zálohovanie súboru nie je dosť miesta.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Nie je žiadne záložné zariadenie.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Farebná hĺbka obrázka sa nezhoduje.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Rozmery presahujú 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Veľkosť obrázka presahuje 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Načítanie SDK prehrávača z aktuálneho priečinka zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Načítanie Dekora zlyhalo.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Zvukovú kartu výhradne používa iná aplikácia.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Pripojenie do skupiny multicastu zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Vytvorenie súboru denníka zlyhalo.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Naviazanie soketu zlyhalo.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Soket je zatvorený.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>ID používateľa práve vykonáva operáciu.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Počúvanie zlyhalo.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Anomália programu SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Zápis súboru zlyhal.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>Formátovanie HDD len na čítanie je zakázané.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>V konfigurácii vzdialených používateľov už existuje používateľ s rovnakým menom.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Pri importe parametrov sa nezhoduje model zariadenia.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Pri importe parametrov sa nezhoduje jazyk.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Pri importe parametrov sa nezhoduje verzia softvéru.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP kanál nie je počas náhľadu online.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Súbor záznamu dosiahol limit značiek.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Názov už existuje.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Počet polí dosiahol limit.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Počet virtuálnych diskov dosiahol limit.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Pozície virtuálnych diskov sú plné.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fyzický disk na obnovu poľa je v chybovom stave.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fyzický disk na obnovu poľa je určený ako rezervný.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fyzický disk na obnovu poľa nie je voľný.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Z aktuálneho typu poľa nemožno migrovať na nový typ.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Migrácia bola pozastavená.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Migrácia bola zrušená.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operácia zlyhala! Najprv odstráňte virtuálny disk v poli.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Cieľový fyzický disk je súčasťou virtuálneho disku a je funkčný.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Zadaný fyzický disk je pridelený virtuálnemu disku.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Počet fyzických diskov nezodpovedá zadanej úrovni RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Zadaný virtuálny disk je funkčný.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Prebieha inicializácia na pozadí (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>S jednotkou ATAPI nemožno vytvoriť virtuálny disk.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migrácia nie je potrebná.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fyzické disky nie sú rovnakého typu.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>V zadanom poli nie je žiadny virtuálny disk.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Disk je príliš malý na použitie ako rezervný.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Disk je už pridelený ako rezervný disk poľa.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>V poli chýba disk.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Názov je prázdny.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Chyba parametrov.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Fyzický disk nie je dostupný.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Pole nie je dostupné.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Číslo fyzického disku je chybné.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Veľkosť virtuálneho disku je príliš malá.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Neexistuje.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Operácia nie je platná.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Pole nie je v normálnom stave.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Uzol zariadenia virtuálneho disku neexistuje.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Nemožno pridať ďalšiu pozíciu.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Pole nemá žiadny virtuálny disk.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Neplatná pozícia virtuálneho disku.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Nedostatok miesta.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Presunúť možno len pole v normálnom stave.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Prebieha opätovné skenovanie alebo bezpečné odpojenie diskov.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Polia väčšie ako 16 TB nie sú podporované.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Nedostatočné oprávnenia.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Chyba načítania pri inicializácii streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Chyba streamovacieho servera.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Zadaný parameter je neplatný.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Relácia bola ukončená.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Chyba v dotaze SQL.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Databáza je zamknutá.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databázy.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Reštart streamovacieho servera zlyhal.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Získanie stavu streamovacieho servera zlyhalo.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Chyba siete.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Pridelenie pamäte zlyhalo.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Vytvorenie vlákna alebo udalosti zlyhalo.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Údaje súboru sú neznáme.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Čítanie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Získanie informácií o súbore zlyhalo.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nenašiel sa žiadny zodpovedajúci súbor.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Nemožno sa presunúť na zadanú pozíciu.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Získanie veľkosti streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Získanie hlavičky streamu zlyhalo.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Chyba priečinka súborov.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Nepodporovaná verzia.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametre nie sú správne.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Chyba operácie s video súborom.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Video kanál vo videu.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Chyba knižnice analýzy snímok.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Neinicializované.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Chyba vytvorenia vlákna detekcie diskov.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Index je potrebné opraviť.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Chyba inicializácie objektu správy indexu.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Chyba vytvorenia objektu správy indexu.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Prehrávanie je potrebné zastaviť.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Kamera nie je dostupná.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Vyhľadanie súborov DVR zlyhalo.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Vyhľadanie súborov NVR zlyhalo.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Vyhľadanie súborov NAS zlyhalo.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Žiadne súbory na prehranie.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Prehrávač nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Neplatné zadané parametre prehrávania.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Prehrávanie sa nezačalo.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Zachytenie snímky zlyhalo.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Vytvorenie klipu zlyhalo.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Získanie streamu zlyhalo.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Sťahovanie zlyhalo.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Súbor sa momentálne nedá nájsť.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Otvorenie súboru zlyhalo.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inicializácia prehrávača zlyhala.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Kamera je zakázaná alebo neexistuje.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Žiadne prostriedky na analýzu údajov.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>Alarmový vstup neexistuje.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Operáciu zrušil používateľ.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Značka záznamu sa nenašla.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Vloženie značky záznamu zlyhalo.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Získanie prostriedku ovládania prehrávania zlyhalo.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Vyhľadanie inteligentných súborov zlyhalo.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Na pevnom disku nie je dosť miesta.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR je offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR je offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Modul náhľadu nie je inicializovaný.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Stream nebol odovzdaný modulu náhľadu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Popisovač okna je prázdny.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Toto okno už je v náhľade.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanál alebo zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Zariadenie nie je prihlásené alebo prihlásenie zlyhalo.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Adresa zariadenia je chybná.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Hlavička údajov streamu je chybná.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Vyhľadanie parametrov streamovania zlyhalo.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Náhľad je spustený v režime kanála.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Náhľad je spustený v režime streamu.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Získanie údajov z mediálneho zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Náhľad nebol spustený.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Popisovač je chybný.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Zvuk sa prehráva.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Spustenie prehrávania zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Tento stream neprehráva zvuk.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Zastavenie prehrávania zvuku zlyhalo.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Nahrávanie už bolo spustené.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Nahrávanie nebolo spustené.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Streamovanie túto operáciu nepodporuje.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Kanál nie je dostupný.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream sa nezískal.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Zariadenie nemá súbor schopností obrazu.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Zariadenie nie je prihlásené.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Zlyhanie DNS zariadenia.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Prihlásenie do zariadenia zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Neplatné zadané parametre zariadenia.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Názov zariadenia ani adresa a port zariadenia sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Názov zariadenia ani identifikátor zariadenia sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index kanála mimo rozsahu.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index zariadenia mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Zariadenie nie je kódovacie zariadenie.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Zariadenie už existuje.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Neplatný zadaný názov kanála.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Neplatná rýchlosť PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index predvoľby mimo rozsahu.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanál je prázdny.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanál neexistuje.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Kamera už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Neplatné zadané parametre skupiny.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Indexy skupín nesmú byť rovnaké.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index kamery mimo rozsahu.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Neplatné zadané parametre kamery.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Dekodér nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Zlyhanie DNS dekodéra.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Prihlásenie do dekodéra zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Neplatné zadané parametre dekodéra.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Názov dekodéra ani adresa a port dekodéra sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Názov dekodéra ani identifikátor dekodéra sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index kanála dekodéra mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index výstupu dekodéra mimo rozsahu.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index dekodéra mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Zariadenie nie je dekodér.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Dekodér už existuje.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Neznámy typ prihlásenia dekodéra.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Neplatné zadané parametre výstupu dekodéra.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Získanie rozlíšenia zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Neplatné zadané parametre e-mapy.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Neplatné zadané parametre aktívneho bodu.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR nie je prihlásený.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Zlyhanie DNS NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Prihlásenie do NVR zlyhalo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Neplatné zadané parametre NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Názov NVR ani adresa a port NVR sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Názov NVR ani identifikátor NVR sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index NVR mimo rozsahu.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Zariadenie nie je NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR už existuje.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Neplatné zadané parametre streamovacieho servera.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adresa a port streamovacieho servera sa nesmú opakovať.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Tento názov streamovacieho servera sa už používa.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Táto adresa streamovacieho servera sa už používa.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Neplatná adresa servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Neplatné prihlasovacie meno servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Neplatné heslo servera SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Neplatná e-mailová adresa príjemcu.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Neplatná e-mailová adresa odosielateľa.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Neplatná cesta k video súborom.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Neplatná cesta k súborom snímok.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Neplatná cesta k vzdialeným konfiguračným súborom.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru detekcie pohybu.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu anomálie videa.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmového vstupu.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Neplatná cesta k zvukovému súboru alarmu anomálie zariadenia.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Neplatné používateľské meno.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Neplatné zadané oprávnenia používateľa.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Chyba zadanej úrovne používateľa.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Úroveň používateľa nemá toto oprávnenie.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Kamera neexistuje.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Odstránenie súboru snímky zlyhalo!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Odstránenie stiahnutého súboru/klipu zlyhalo!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Logická anomália databázy!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Import databázy zlyhal!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Porovnanie databáz zlyhalo!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Dotaz do databázy zlyhal!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Vytvorenie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Pridanie príloh zlyhalo.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Odoslanie e-mailu zlyhalo.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>Odoslanie e-mailu zlyhalo: názov servera SMTP sa nenašiel.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>Odoslanie e-mailu zlyhalo: server SMTP odmietol pripojenie.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>Odoslanie e-mailu zlyhalo: zabezpečené pripojenie (TLS) k serveru SMTP zlyhalo.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>Odoslanie e-mailu zlyhalo: server SMTP odmietol používateľské meno alebo heslo.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>Odoslanie e-mailu zlyhalo: server SMTP neodpovedal včas.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Tento názov už existuje.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Získanie informácií o hardvéri zlyhalo.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Nemožno získať povolený dekódovací kanál!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Kód chyby: %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Zastrážiť</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Odstrážiť</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Nahradenie databázy zlyhalo, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aktualizácia databázy zlyhala, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Aktualizácia databázy zlyhala, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Import databázy zlyhal, verzia databázy NIE JE platná. Cesta k databáze: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Import databázy zlyhal, verzia databázy je vyššia ako referenčná databáza.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Import databázy zlyhal, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Import databázy zlyhal, kód chyby:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Kopírovanie referenčnej databázy zlyhalo, referenčná databáza neexistuje.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Kopírovanie referenčnej databázy zlyhalo, databázu nemožno skopírovať.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Aplikácia musí opraviť databázu.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>Konfigurácia servera SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max. dátový tok:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Snímková frekv.:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatné</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Zariadenie hlási port %1, mimo rozsahu 1-65535.</translation>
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
        <source>Please select a device.</source>
        <translation>Vyberte zariadenie.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Maska podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Sieťové parametre boli zmenené.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Zmena sieťových parametrov zlyhala!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Predvolené heslo bolo obnovené.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Obnovenie predvoleného hesla zlyhalo!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Zariadenie hlási port mimo rozsahu 1-65535.</translation>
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
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Naozaj chcete pridať toto zariadenie?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Naozaj chcete pridať tieto zariadenia?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitor zariadení online</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Základné info</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresa MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Sér. č. zariadenia:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Sieťové info</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Heslo na zmenu sieťových info:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Obnoviť predvolené heslo</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Obnoviť (Pexd sa aktualizuje každých 15 sekúnd)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vybrať zariadenie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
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
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ zariadenia</translation>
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
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Čas začiatku</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Vzdialená záloha</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Záložné zariadenie:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Voľné miesto: 1000 MB</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Miesto potrebné na zálohu: 1000,00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Prehrávač zálohy</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Získať info o diskoch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Kamera </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Základné info</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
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
        <source>Verify:</source>
        <translation>Overenie:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnenia</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Konfigurácia streamovacieho servera</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Konfigurácia portov</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port počúvania RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Súkromný port:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Horný limit rozsahu portov:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Dolný limit rozsahu portov:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Konfigurácia kanálov</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Skupina:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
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
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Sviatok</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Výber šablóny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Plánované zachytávanie</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Zachytávanie pri udalosti</translation>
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
        <source>Alarm Template</source>
        <translation>Šablóna alarmu</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Šablóna%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Úprava šablón</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Názov šablóny nesmie byť prázdny.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Názov šablóny už existuje.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Šablóna plánu sa zmenila, chcete ju teraz uložiť?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Chcete zmeniť šablónu?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Nepretržite</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopírovať do</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Vybrať súbor</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Súbory obrázkov (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Súbor snímky z náhľadu</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Nemáte oprávnenie na e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail bol odoslaný.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Výsledok odoslania e-mailu je neznámy (server po správe neodpovedal).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Typ používateľa:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Čas prihlásenia:</translation>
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
        <translation>Sieť</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Nedostatok systémových prostriedkov, všetky náhľady sa zastavia.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Kopírovanie konfigurácie streamu</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopírovať do:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Všetky kamery</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Nemáte oprávnenie na náhľad.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>Nastavenia UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Povoliť UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Typ portu:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port servera:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Port RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Stav portu:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Port HTTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Port servera musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Port RTSP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Typ portu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolené</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Externá IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externý port</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Stav portu</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port servera</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Platný</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Port HTTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Port servera musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Port RTSP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Povoliť sviatok</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Názov sviatku:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Podľa mesiaca</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Podľa týždňa</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Podľa dňa</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Dátum začiatku:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Január</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Február</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Apríl</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Jún</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Júl</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Október</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Prvý</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Druhý</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Tretí</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Štvrtý</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Posledný</translation>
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
        <source>End Date:</source>
        <translation>Dátum konca:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Prihlásiť</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Na prihlásenie vytvorte superpoužívateľa.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Superpoužívateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Overenie:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatické prihlásenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Všetci používatelia</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Ovládací
panel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hlavné
zobrazenie</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hlavné zobrazenie</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hlavné zobrazenie (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hlavné zobrazenie (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hlavné zobrazenie (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Zobrazenie
e-mapy</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Zobrazenie e-mapy</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Hľadanie
udalostí</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Vyhľadávanie udalostí</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Prehrávanie</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import
kamier</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import kamier</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Hľadanie v
lokálnom denníku</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Hľadanie v lokálnom denníku</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Správa
používateľov</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Správa používateľov</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Správa
zariadení</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Konfigurácia
kamier</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Konfigurácia kamier</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Možnosti
systému</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Možnosti systému</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarmové
udalosti</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmové udalosti</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Správa
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Správa NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Streamovací
server</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Správa streamovacích serverov</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video-
stena</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videostena</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Správa
dekodérov</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Správa dekodérov</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Správa
obrazoviek</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Správa obrazoviek</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Názov:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Počet spravovaných kamier:</translation>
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
        <translation>Ovládací panel</translation>
    </message>
</context>
</TS>
