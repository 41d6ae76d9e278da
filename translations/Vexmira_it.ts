<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Scegliere una clip.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Nessun permesso di backup dei file di registrazione.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>Aggiungi telecamera IP di terze parti</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il numero di porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nome dispositivo / N. di serie</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Factory Type:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Numero di canali:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il numero di canale va da 1 a 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importa nel gruppo</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Nessuna pre-registrazione</translation>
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
        <translation>Illimitato</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durata va da 0 a 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Registrazione avanzata</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Pre-registrazione:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-registrazione:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Ridondanza:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Registrazione audio:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Abilita CABAC:</translation>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>Video e audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervallo I-frame va da 1 a 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Il bitrate max va da 32 a 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Il bitrate max va da %1 a %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervallo I-frame non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Il bitrate max non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Il bitrate max va da 32 a 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personalizzato</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Risoluzione avanzata</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Tipo di flusso:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Tipo di bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Tipo di frame:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervallo I-frame:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Tipo di codifica video:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complessità di codifica:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Abilita salto frame</translation>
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
        <translation>L&apos;intervallo va da %1 a %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Il numero va da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Istantanea avanzata</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continua:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Numero:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>Il modulo videowall non è installato.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Aggiunta riuscita!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Aggiunta non riuscita!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Dispositivi non riusciti:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di gruppi.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo ha già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Raggiunto il numero massimo di telecamere.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il numero di porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il numero di canale va da 1 a 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Porta server:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nome dispositivo / N. di serie</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nome di dominio dispositivo:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome breve non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome breve esiste già.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canale di questo dispositivo è in anteprima o in registrazione: arrestarlo prima di procedere!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Il dispositivo è in diffusione interfono: arrestarla prima.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Dispositivi non importati:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Indirizzo DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome breve non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome breve esiste già.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Questo NVR esiste già.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identificativo del dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;identificativo del dispositivo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il numero di porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Accesso...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Il numero di porta va da 554 a 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome breve non può essere vuoto.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome breve esiste già.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Questo IP esiste già.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Aggiunta del server di streaming non riuscita!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Modifica del server di streaming non riuscita!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Uscita allarme analogica </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Uscita allarme IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Attiva anteprima auto</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Cancella info</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Nascondi auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Disattiva anteprima auto</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Nessun permesso di utilizzo del videowall.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Cancellare le informazioni di allarme?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Cancellare le informazioni sugli eventi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Nessun dispositivo inserito: nessun allarme può arrivare. Inserire i dispositivi in Strumenti &gt; Inserimento dispositivi.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Cancella info</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Attiva anteprima auto</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Nascondi auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Anomalia video</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Anomalia dispositivo</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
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
        <translation>Ora allarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Sorgente allarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Dettaglio allarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenuto allarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Mostra su videowall</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Anteprima allarme</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Indirizzo allarme:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Tipo di allarme:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Creazione rapida dell&apos;array non riuscita.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Creazione rapida dell&apos;array in corso...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Array creato rapidamente.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Creazione rapida dell&apos;array anomala.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Creazione rapida array</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Azioni allarme ausiliario</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Modulo azioni</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso su monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Invia immagine a FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Allarme wireless acustico e visivo</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Elenco azioni</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Uscita allarme analogica </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Spazio libero (MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Dispositivi online</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>Gli strumenti di questa pagina non fanno parte di questa versione.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Impossibile riprodurre %1.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Avvio della riproduzione non riuscito!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Istantanea non riuscita!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Seleziona file video</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Il file video non supporta l&apos;audio.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Finestra di riproduzione</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>ora/ora</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Impostazioni Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Abilita Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Nome descrittivo:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Il nome descrittivo non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arresta diffusione</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nessun permesso di diffusione.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Avvio della diffusione non riuscito!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Avvia diffusione</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Diffusione avviata.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Diffusione arrestata.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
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
        <translation>Controllo auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Inseguimento auto</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>One Push</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Esterno auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Auto luce al sodio</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Inseguimento auto</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Iris auto</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Iris manuale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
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
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Sinistra-destra</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Su-giù</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Uscita BNC</translation>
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
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Il tempo di esposizione immesso non è corretto.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Impostazioni salvate!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio delle impostazioni non riuscito!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Anomalia di rete: %1 non ha ottenuto il set di funzionalità. Codice di errore: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Predefinito.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Impostazioni modificate: salvarle?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Parametri CCD</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Parametri video</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filtro giorno/notte</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Riduzione digitale del rumore</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Controluce</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Guadagno:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Modalità bilanciamento bianco:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Guadagno R bilanciamento bianco:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Guadagno B bilanciamento bianco:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Modalità esposizione:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Tempo di esposizione:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Modalità iris:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Livello iris auto:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Modalità WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Livello WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Livello WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Contrasto WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Modalità filtro:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Giorno -&gt; Notte:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Notte -&gt; Giorno:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Tempo filtro:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Correzione gamma:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Livello di correzione:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Riduzione digitale del rumore:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Livello DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Livello DNR spaziale:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Livello DNR temporale:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Modalità controluce:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Livello controluce:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Frequenza di rete:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Specchio:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Zoom digitale:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Rilevamento pixel difettosi:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Uscita locale:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Codifica linea:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Transizione modalità:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Modalità scena:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Raggiunto il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo ha già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canali non riusciti:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Telecamera01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Mostra cronologia allarmi</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avanti</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Calendario e ora</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Selezione rapida</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Questa operazione arresterà tutte le anteprime in sequenza: continuare?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vista principale: visione live e riproduzione; operazioni video </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(es. cattura immagine, registrazione, controllo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vista mappa elettronica: gestire e mostrare mappe e punti attivi; operazioni sulla mappa </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(es. zoom avanti/indietro sulla mappa, visualizzazione punti attivi, allarmi, ecc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Ricerca eventi: cercare e riprodurre le registrazioni di eventi; operazioni di riproduzione.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Riproduzione: cercare e riprodurre le registrazioni remote; operazioni di riproduzione.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Vista videowall: configurare e utilizzare il videowall.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Importazione telecamere: aggiungere, modificare ed eliminare gruppi; importare/esportare telecamere.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Ricerca registro locale: cercare, visualizzare ed eseguire il backup dei registri locali (allarmi, operazioni, sistema).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gestione utenti: aggiungere, modificare ed eliminare utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegnare i permessi operativi a ciascun utente.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestione DVR: aggiungere, modificare ed eliminare i dispositivi di codifica; configurare i parametri </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(es. rete, ingressi/uscite allarme, disco, ecc.) del dispositivo aggiunto.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Gestione NVR: aggiungere, modificare ed eliminare i server di archiviazione; configurare i parametri </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(es. programma di registrazione, rete, disco, ecc.) del server di archiviazione aggiunto.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Server di streaming: aggiungere, modificare ed eliminare i server di streaming; configurare i parametri </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(es. porta RTSP, limiti superiore/inferiore delle porte, ecc.) del server di streaming aggiunto.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Decoder hardware: aggiungere, modificare ed eliminare i decoder; configurare i parametri </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(es. rete, ingressi/uscite allarme, anomalie, ecc.) del decoder aggiunto.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configurazione telecamera: configurare i parametri della telecamera </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(es. qualità immagine, programma di registrazione, rilevamento movimento, ecc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configurare i parametri generali </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(es. percorso di salvataggio dei file, suono di allarme, e-mail, ecc.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Gestione schermi: aggiungere, modificare ed eliminare schermi; configurare i parametri</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(es. righe o colonne dello schermo, ecc.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Non inizializzato</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Creazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Array creato.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Crea array</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Tipo di inizializzazione:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Capacità array (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacità (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Allocato</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non allocato</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>La capacità non può essere vuota.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Creazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Disco virtuale creato.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Elimina disco virtuale</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>L&apos;eliminazione del disco virtuale causerà la perdita di tutti i suoi dati: continuare?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Eliminazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disco virtuale eliminato.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Impossibile ottenere le informazioni di allocazione della capacità dell&apos;array!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Impossibile ottenere le informazioni del disco virtuale!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Crea disco virtuale</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Crea disco virtuale</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Nome disco virtuale:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacità (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Tipo di inizializzazione:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Esportazione del database non riuscita: impossibile accedere al file. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Esportazione del database non riuscita: impossibile accedere alla cartella. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Esportazione del database non riuscita: il file del database non esiste. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Esportazione del database non riuscita: i file del database non sono stati elaborati. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Esportazione del database non riuscita: compressione dei file non riuscita. Codice di errore: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Nessun database importato. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Parametri non validi: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Importazione del database non riuscita: compressione dei file non riuscita. Codice di errore: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Database non riconosciuto: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Nessun file può essere importato.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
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
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>L&apos;indirizzo del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo del server non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Il nome del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome del server non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Il nome di dominio non può essere vuoto.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome di dominio non può contenere il simbolo (&apos;).</translation>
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
        <translation>Attendere</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>La porta del dispositivo va da 0 a 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configura i parametri ATM.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analisi pacchetti</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analisi dati transazione</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configura i parametri dei canali di un dispositivo </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(es. abilitare/disabilitare telecamere analogiche, aggiungere/modificare/eliminare telecamere IP, ecc.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di canali.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Parametri telecamera IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Il canale è offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Configurazione rete telecamera IP</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Configurazione password telecamera IP</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Gestione protocolli personalizzati</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Password telecamera IP </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Rete telecamera IP </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Nessun permesso di ricerca file.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Visualizza le informazioni del dispositivo, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configura i parametri generali del dispositivo </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Modalità PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Modalità centrale allarmi</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto disco</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso non autorizzato</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Allarme wireless</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lettura dei parametri non riuscita.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Impostazioni salvate. Riavvio del dispositivo in corso...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Invio: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Ricezione: %1 kbps</translation>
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
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modello giornaliero</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Giorno lavorativo</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modello%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configura i parametri degli ingressi/uscite allarme </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(es. azioni attivate da allarme, programma di inserimento degli ingressi/uscite allarme, ecc.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Azioni ingresso allarme</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Si conservano solo 8 fasce orarie al giorno.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Allarme wireless %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Azioni allarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Azioni allarme wireless</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Azioni allarme di emergenza</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Allarme | Movimento</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Allarme e movimento</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Cattura continua</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Cercare e visualizzare i file di registrazione di un dispositivo.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Si possono selezionare al massimo 20 file.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Selezionare almeno un file.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Si possono selezionare al massimo 50 file.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Nessun file di registro di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Nessun file trovato.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Ricerca delle istantanee remote non riuscita!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Stato normale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non formattato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stato SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non corrispondente</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normale ed espandibile</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Nessun disco trovato </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Errore di ibernazione</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formattazione disco </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lettura-scrittura</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Disco ridondante</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disco in sola lettura</translation>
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
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N. disco</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacità (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Spazio libero (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N. gruppo dischi</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configura i parametri dei dischi.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Impostazioni disco di rete</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Impostazioni gruppo dischi</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Impostazioni salto frame</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;adattatore RAID!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Impostazioni array</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>L&apos;accesso alle impostazioni array ripristinerà i parametri dei dischi: continuare?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Impostazioni quota</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Uso eSATA e miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Impostazioni attributi disco</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attributo gruppo dischi</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Salto frame</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Commutazione RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>La commutazione RAID avrà effetto dopo il riavvio del dispositivo e chiuderà la finestra di configurazione: continuare?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Salvataggio delle informazioni RAID non riuscito!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Eliminazione dei dischi non validi non riuscita.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Dischi non validi eliminati.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Formattare il disco selezionato?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>Disco formattato. Avrà effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cercare e visualizzare i registri.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup riuscito.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selezionare almeno un disco.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Backup registro</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Il percorso del file di aggiornamento non può essere vuoto.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Il percorso del file è troppo lungo.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aggiornamento riuscito. Avrà effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Il file non è un firmware per questo dispositivo; resta il firmware attuale.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita o altro errore sconosciuto.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La lingua del file di aggiornamento non corrisponde.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Accesso...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Il dispositivo si sta riavviando. Riprovare quando sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configurazione telecomando</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Riavviare il dispositivo?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Nessun permesso di riavvio del dispositivo.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Riavvio non riuscito.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Ripristina dispositivo</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Nessun permesso di ripristino delle impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche: riavviare ora?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importa file di configurazione remoto</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Importazione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importazione...</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>File di configurazione remoto importato! Riavvio del dispositivo in corso!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>File di configurazione remoto importato! Attivo dopo il riavvio</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Esporta file di configurazione remoto</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Esportazione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Rimozione del file di configurazione remoto non riuscita!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>File di configurazione remoto esportato!</translation>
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
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>L&apos;MTU va da 500 a 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>La porta HTTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>La porta RTSP va da 1024 a 65535 oppure è 554.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(es. indirizzo IP, porta, ecc.).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Impostazioni FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Impostazioni SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Impostazioni UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Impostazioni PPPoE</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Impostazioni Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Impostazioni QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Impostazioni SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Impostazioni HTTPS</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito. Motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Salvataggio non riuscito. Motivo: nessun permesso.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>La subnet mask non può essere vuota.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask non corretta.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Il gateway predefinito non può essere vuoto.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Gateway predefinito non corretto.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Indirizzo multicast non corretto.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>La porta HTTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>La porta RTSP deve essere 554 o tra 1024 e 65535.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Il mese di inizio e di fine dell&apos;ora legale coincide. Operazione non riuscita.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Parametri di scala</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Sincrono </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Modalità uscita menu </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canali </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestione protocolli personalizzati</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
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
        <translation>Ora legale </translation>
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
        <translation>Salto frame disco</translation>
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
        <translation>Ingresso allarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Uscita allarme </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utente </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>Disco </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Configurazione eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Modalità archiviazione </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Gruppo dischi </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Quota </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalia </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Altro </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Festività </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Canale zero</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>ATM </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Parametri di scala non supportati dal dispositivo</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Impostazioni salvate. Avranno effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Le impostazioni avranno effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Aggiornamento del dispositivo in corso, attendere.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Uscire senza salvare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Permessi utente</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Indirizzo IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Indirizzo fisico</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Aggiungere, modificare ed eliminare utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegnare i permessi operativi a ciascun utente.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Inizio allarme wireless</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fine allarme wireless</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Inizio allarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fine allarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Inizio allarme di emergenza</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fine allarme di emergenza</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Inizio allarme intelligente</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Fine allarme intelligente</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Inizio allarme canale IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fine allarme canale IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perdita segnale</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perdita DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto indirizzo IP</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento telecamera IP interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalia ingresso video</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Indirizzo IP duplicato di telecamera IP</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Errore di cattura</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard uscita video non corrispondente</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Spegnimento anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Configurazione locale</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configurazione locale dell&apos;ora</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale file di registrazione</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Formattazione locale disco</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale di file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora inizio backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora fine backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Impostazione locale ricostruzione auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configurazione locale disco di riserva</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Creazione locale array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Eliminazione locale array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migrazione locale array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Ricostruzione locale array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configurazione rapida locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Creazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Eliminazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Riparazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Espansione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Aggiornamento locale adattatore RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Operazione locale: ripristino password</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Operazione locale: esportazione file immagine</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Operazione locale: avvio cattura</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Operazione locale: arresto cattura</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Operazione locale: gestione etichette</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto registrazione</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresto remoto registrazione</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto via software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto via software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota disco</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota telecamera IP</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota telecamera IP</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota telecamera IP</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Impostazione remota ricostruzione auto</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configurazione remota disco di riserva</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Creazione remota array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Eliminazione remota array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migrazione remota array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Ricostruzione remota array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configurazione rapida remota</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Creazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Eliminazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Riparazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Espansione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Aggiornamento remoto adattatore RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Operazione remota: esportazione file immagine</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Operazione remota: avvio cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Operazione remota: arresto cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Operazione remota: gestione tag</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni disco</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Collegamento del dispositivo al front-end (telecamera IP, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Scollegamento del dispositivo dal front-end (telecamera IP, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni disco di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Avvia cattura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arresta cattura</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Eliminazione file immagine scaduti</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalia segnale video</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Anomalia registrazione | cattura</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalia array</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate per ciascun tipo di anomalia del dispositivo.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS principale</translation>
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
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(es. nome dispositivo, numero dispositivo, ecc.).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formatta disco</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formattazione del disco non riuscita!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formattazione completata</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>Disco formattato.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Formattazione del disco non riuscita!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Nessun permesso di formattazione del disco.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disco </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Impostazioni festività.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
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
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canale trasparente</translation>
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
        <translation>Configura gli altri parametri. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Ricerca dei file remoti non riuscita!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nessun file trovato!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Per tipo e ora</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di ricerca nei registri.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun registro trovato!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Utilizzo delle risorse di rete.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>tra cui tipo di dispositivo, numero di canali, numero di dischi, ecc.</translation>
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
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Nessuna commutazione</translation>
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
        <translation>Impostazioni canale zero.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Impostazioni sequenza canali</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Nessun permesso di configurazione remota.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametri dispositivo</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Annullare l&apos;aggiornamento? Il dispositivo mantiene il firmware in uso.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Aggiornamento annullato.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Backup registro dispositivo</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Elenco dischi:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Spazio libero: 1000 MB</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Impossibile ottenere le informazioni sui dischi di backup disponibili!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomalia durante il backup dei file!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Spazio insufficiente: impossibile continuare.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Il dispositivo di backup non esiste</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Il dispositivo non ha registri</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Backup dei file non riuscito!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Accesso...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Aggiunta non riuscita!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Parametri dispositivo</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di gruppi.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Dispositivi online</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Stato inserimento</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivi</translation>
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
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Disinserito</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Impossibile ottenere le informazioni del dispositivo.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacità totale dischi (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Spazio libero totale (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Impossibile ottenere le informazioni di capacità dei dischi.</translation>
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
        <translation>Invio: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Ricezione: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>La capacità max di registrazione e immagini di tutti i canali supera la capacità totale dei dischi.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Quota disco</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Spazio totale:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota registrazioni:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota immagini:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Istantanee locali</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Scegliere un&apos;immagine.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>I file devono essere inferiori a 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Eliminare i file selezionati?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Rimozione del file non riuscita!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Dimensione (KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Alcuni file esistono già: sovrascriverli?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Salvataggio del file non riuscito!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Elimina file</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>I file devono essere inferiori a 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>clip</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Eliminare i file selezionati?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Rimozione del file non riuscita!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Dimensione (MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Telecamera associata</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nome punto attivo</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Colore punto attivo</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nome punto attivo:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Telecamera associata:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Colore punto attivo:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informazioni mappa</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Apri file immagine</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Il percorso del file è troppo lungo.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Caricamento del file mappa non riuscito.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Mappa associata</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nome area attiva</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Colore area attiva</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nome area attiva:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Mappa associata:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Colore area attiva:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Nome mappa:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Percorso mappa:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalia interfono.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Separare più parole chiave con spazi.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Cerca punto attivo...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Verranno eliminati i punti attivi e le aree attive di questa mappa. Eliminare la mappa?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Nessuna telecamera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Nessuna telecamera, oppure tutte le telecamere sono già collegate a punti attivi.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Eliminare questo punto attivo?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Nessuna mappa.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Nessuna mappa, oppure tutte le mappe sono già collegate ad aree attive.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica area attiva</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Eliminare le aree attive?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>Mappa elettronica</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom indietro</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>File mappa non trovato.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vista mappa</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifica mappa elettronica</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Rimuovi mappa elettronica</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi telecamera</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifica area attiva</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Rimuovi area attiva</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Torna alla mappa superiore</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Test e-mail non riuscito! Verificare le impostazioni e lo stato della rete.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Tipo di utente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>La porta SMTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Destinatario01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Destinatario02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Destinatario03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;SMTP non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>L&apos;intervallo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>La porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Anomalia di rete.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Indirizzo non valido.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Dispositivo </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – ora sincronizzata.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – sincronizzazione dell&apos;ora non riuscita.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Nessun canale disponibile.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Nessun canale ha il permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Cambia canale</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Nessun permesso di istantanea remota.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Cattura remota</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canale_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalia di rete durante la riproduzione on demand: riproduzione interrotta.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto registrazione</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresto remoto registrazione</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>timeout nell&apos;ottenere il flusso.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Il canale zero non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Arrestare la riproduzione e continuare?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca registrazioni remote</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Nessun file trovato.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>I/O:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Avanti di un frame</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Download file</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalia download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Esporta immagini</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Dimensione selezione:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Progresso (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Immagini esportate: (%1), non riuscite: (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>La porta FTP va da 0 a 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Il server FTP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>La password contiene il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>La porta FTP va da 0 a 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Cancella testo</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Questo nome di gruppo esiste già.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Avvio procedura guidata</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Benvenuti nella procedura guidata di aggiunta telecamere di Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Questa procedura guidata aiuta ad aggiungere a Vexmira le telecamere di sorveglianza necessarie al suo normale funzionamento.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Telecamera aggiunta!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Salto frame disco</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Registrazione ordinaria:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Registrazione con salto frame:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Gruppo dischi </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>Impostazioni HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Abilita HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certificato autofirmato</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certificato autofirmato:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nome soggetto:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Richiesta di certificato</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Richiesta di certificato:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Installa certificato firmato:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>La porta va da 0 a 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Certificato firmato</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Certificato (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Nessun certificato firmato installato.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Installato: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Scegliere prima il file del certificato firmato.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Impossibile leggere il file del certificato.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Il file non è un certificato.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Installazione del certificato non riuscita.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Certificato installato.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Lettura del certificato non riuscita.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Certificato (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Salvataggio del certificato non riuscito.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Certificato salvato.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Il nome soggetto non può essere vuoto.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Il nome soggetto è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Modifica festività</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Il nome della festività non può essere vuoto.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome della festività non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Il nome della festività è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Prima settimana </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Seconda settimana </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Terza settimana </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Quarta settimana </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Ultima settimana </translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Nome festività</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Area attiva</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Vai alla mappa</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Cancella allarme</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>I numeri di porta vanno da 2000 a 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Protocollo personalizzato</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Protocollo personalizzato:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nome protocollo:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parametri flusso principale:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Tipo di trasferimento:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Percorso risorsa:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parametri flusso secondario:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Abilita flusso secondario</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Personalizzato </translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Protocollo personalizzato </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Il nome del protocollo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>La porta del flusso principale va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>La porta del flusso secondario va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Il nome del protocollo esiste già.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nome di dominio</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Server IP</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Nessun canale IP libero.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;indirizzo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome di dominio non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Il numero di canale non può essere vuoto.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il numero di canale va da 1 a 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Nome dispositivo e numero di serie non possono essere entrambi vuoti.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Il nome del dispositivo non può essere vuoto.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Nessuna voce libera per dispositivi IP.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>La vecchia password immessa non corrisponde.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>La password non può superare 16 byte.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>Configurazione telecamera IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Parametri di rete</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nome canale IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>Password telecamera IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Password utente</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nome canale IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Vecchia password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Conferma password:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Nessun permesso di aggiunta gruppi.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di gruppi.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Creazione del gruppo non riuscita!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Nessun permesso di modifica gruppi.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Nessun permesso di modifica flussi.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Nessun permesso di rimozione flussi.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Questa telecamera è in anteprima o in riproduzione. Eliminarla comunque?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Nessun permesso di rimozione gruppi.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Una telecamera di questo gruppo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Confermare l&apos;eliminazione?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Nessun permesso di utilizzo flussi.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Una telecamera di questo gruppo è in anteprima o in riproduzione.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Spostamento delle telecamere non riuscito!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Questo gruppo ha già il numero massimo di telecamere.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Telecamere non riuscite:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Rinomina telecamera</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Rinomina della telecamera non riuscita!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Aggiungi DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Selezionare un gruppo.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selezionare un solo gruppo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Nessun permesso di aggiunta gruppi.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selezionare una telecamera.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Una telecamera di questo gruppo è in anteprima. Arrestarla?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>I canali selezionati esistono già nel gruppo.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in anteprima in sequenza. Arrestarla?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tutti i canali di questo dispositivo esistono già nel gruppo.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Nessun permesso di modifica dispositivi.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Nessun permesso di rimozione dispositivi.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canale di questo dispositivo è in anteprima o in riproduzione. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Importa flussi</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importa selezione</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importa tutto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>La tastiera è in modalità commutazione finestra.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>La tastiera è in modalità controllo PTZ.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Il joystick è in modalità commutazione finestra.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Il joystick è in modalità controllo PTZ.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica tag</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ora tag:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nome tag:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Il nome del tag non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Tipo di registro:</translation>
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
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La ricerca nei registri è limitata a un periodo di un mese.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Ricerca registro locale</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Sono mostrate solo le prime 100000 voci. Restringere la ricerca.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Nessun registro di cui eseguire il backup.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Backup registro locale</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Scrittura...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Backup riuscito.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Apertura del file non riuscita!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Registro locale</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Tipo di registro:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Separare le parole chiave con spazi.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Backup registro</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Seleziona file di backup registro</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme disco pieno</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Allarme disco non formattato</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Allarme errore lettura/scrittura disco</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme standard video non corrispondente</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso non autorizzato</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Allarme errore segnale video</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Allarme risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Allarme attraversamento area</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Allarme ingresso area</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Allarme uscita area</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Allarme intrusione</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Allarme stazionamento sospetto</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Allarme oggetto abbandonato</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Allarme parcheggio</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Allarme movimento rapido</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Allarme assembramento</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Anteprima di rete</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Impostazione parametri canale</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>File istantanea anteprima</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Riproduzione locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Backup file locali</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Impostazione parametri dispositivo</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Ricerca registri</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Backup registri</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestione mappe elettroniche</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazione parametri locali</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivi</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Registro allarmi</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Registro operazioni</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Registro di sistema</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Arresto...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Questa operazione arresterà l&apos;anteprima: continuare?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arresta sequenza</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia sequenza</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Questa operazione arresterà la sequenza del gruppo attuale: continuare?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Questo gruppo è in anteprima in sequenza. Arrestarla?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Avvio dell&apos;interfono non riuscito.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Impossibile ottenere lo stato del flusso.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Ricerca non riuscita!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dei tag.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nessun permesso e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Configurare l&apos;e-mail?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Avvia visione</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia sequenza</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (max 5 MB)</translation>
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
        <translation>Nessun permesso di chiusura del software.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Clip locali</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Istantanee</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Tutte in flusso principale</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tutte in flusso secondario</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Impostazioni salvate. Avranno effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Impostazione riuscita: avrà effetto dopo la riconnessione.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n telecamera ignorata per mancanza di permesso.</numerusform>
            <numerusform>%n telecamere ignorate per mancanza di permesso.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arresta riproduzione</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Migrazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migra array</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Migra array</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disco array:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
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
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Immettere il percorso del file.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS già esistente.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Immettere l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Il percorso del file non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>È supportato un solo IP SAN.</translation>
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
        <translation>(GMT-11:00) Isole Midway, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaii</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Ora del Pacifico (USA e Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Ora delle Montagne Rocciose (USA e Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Ora centrale (USA e Canada), Città del Messico</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Ora orientale (USA e Canada), Bogotá, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Ora dell&apos;Atlantico (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Terranova</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Isole Falkland</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Medio Atlantico, Isola di Ascensione, Sant&apos;Elena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azzorre, Isole di Capo Verde</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublino, Edimburgo, Londra</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbona</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlino, Bruxelles, Madrid, Parigi, Roma</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Il Cairo, Helsinki, Kaliningrad, Sudafrica</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Baghdad, Riyad, Mosca, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Baku, Mascate, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</translation>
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
        <translation>(GMT+06:00) Almaty, Colombo, Dacca, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Giacarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Pechino, Hong Kong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seul, Tokyo, Jakutsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nuova Caledonia, Isole Salomone</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Figi, Isole Marshall</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>La porta NTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervallo di sincronizzazione NTP va da 1 a 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Il nome del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome del server non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>La porta non può essere vuota.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>L&apos;intervallo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervallo di sincronizzazione va da 1 a 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di canali digitali.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informazioni canale</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Display device information, </source>
        <translation>Visualizza le informazioni del dispositivo, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>tra cui tipo di dispositivo, numero di canali, ecc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configura i parametri generali del dispositivo </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(es. nome dispositivo, numero dispositivo, ecc.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configura i parametri dei canali di un dispositivo </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(es. aggiungere/eliminare telecamere IP, ecc.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configura il programma di registrazione.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(es. indirizzo IP, porta, ecc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Aggiungere, modificare ed eliminare utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegnare i permessi operativi a ciascun utente.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configura i parametri dei dischi.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate per ciascun tipo di anomalia del dispositivo.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Cercare i file di registrazione di un dispositivo.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cercare e visualizzare i registri.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lettura dei parametri non riuscita.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di canali digitali.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Eliminare il canale?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Nome telecamera:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Nessun gruppo contiene questa telecamera.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Gruppi che contengono questa telecamera:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso non autorizzato</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Ricerca dei file remoti non riuscita!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Nessun file trovato!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Nessun permesso di ricerca file.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Stato normale</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non formattato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Stato SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Non corrispondente</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selezionare almeno un disco.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formatta disco</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formattazione del disco non riuscita!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formattazione completata</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Nessun permesso di formattazione del disco.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disco </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formattazione disco </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>I dati originali del disco non verranno eliminati. Formattare il disco selezionato?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Disco formattato: occorre riavviare l&apos;NVR. Riavviarlo ora?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N. disco</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacità (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Spazio libero (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Per ora</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Per tipo e ora</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di ricerca nei registri.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun registro trovato!</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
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
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Indirizzo IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Indirizzo fisico</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametri utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito. Motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Salvataggio non riuscito! Motivo: nessun permesso.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>La subnet mask non può essere vuota.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask non corretta.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Il gateway predefinito non può essere vuoto.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Gateway predefinito non corretto.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Impostazioni salvate. Avranno effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Nessun permesso di riavvio dell&apos;NVR.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Generale </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canali </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Rete </translation>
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
        <translation>Utente </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalia </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Riavviare l&apos;NVR?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Ripristina NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Nessun permesso di ripristino delle impostazioni di fabbrica!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche: riavviare ora?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Si conservano solo 8 fasce orarie al giorno.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Eliminare l&apos;NVR selezionato?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Parametri NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>La porta dell&apos;host di allarme va da 0 a 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Indirizzo del server DNS1 non corretto.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>Indirizzo del server DNS2 non corretto.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Indirizzo IP dell&apos;host di allarme non corretto.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>L&apos;indirizzo del server DNS1 contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>L&apos;indirizzo del server DNS2 contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP dell&apos;host di allarme contiene il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Indirizzo del server DNS2 non corretto.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 contiene il simbolo (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Dispositivo online</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Tempo pattugliamento:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Velocità pattugliamento:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>Controllo PTZ</translation>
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
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Pattugliamento</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>Posizionamento 3D</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Tergicristallo</translation>
    </message>
    <message>
        <source>One-Touch Focus</source>
        <translation>Messa a fuoco rapida</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Inizializzazione obiettivo</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Messa a fuoco rapida non riuscita.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Reinizializzazione obiettivo non riuscita.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Richiama preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Aggiungi/modifica preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preset</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Richiama percorso</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arresta percorso</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Avvia registrazione percorso</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arresta registrazione percorso</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Richiama pattugliamento</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arresta pattugliamento</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifica punto di pattugliamento</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preset</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifica preset</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Questo nome di preset esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Confermare l&apos;eliminazione?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Eliminazione del preset non riuscita: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset eliminato.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Arrestare la registrazione del percorso!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Il tempo di pattugliamento va da 1 a 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La velocità di pattugliamento va da 1 a 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Aggiungi punto di pattugliamento</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Il tempo non può essere vuoto.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La velocità non può essere vuota.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>controllo PTZ non riuscito.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>La posizione va da 0 a 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Il numero di cifre esadecimali deve essere pari: reimmettere.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Immettere una cifra esadecimale valida.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La posizione non può essere vuota.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Impostazione pacchetti</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Identificazione pacchetti</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Identificatore iniziale:</translation>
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
        <translation>Identificatore finale:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filtro pacchetti dati</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Testo filtro:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Visualizzatore immagini</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Disegna area</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Tutta l&apos;area</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Cancella area</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Evento successivo</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Chiudi analisi</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Arrestare la riproduzione?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Impostazione della riproduzione sincronizzata non riuscita!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Impostazione del volume non riuscita!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>La carta non può essere vuota.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selezionare una telecamera da cercare.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Ricerca registrazioni remote</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>accesso non riuscito.</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome tag</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora tag</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Il segmento</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>l&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Le fasce orarie si sovrappongono.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Controllo di flusso impostato durante il download.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione del controllo di flusso non riuscita.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Controllo di flusso impostato.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Avvia download file remoti</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arresta download file remoti</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Anomalia download.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalia download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Scarica per file</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Scarica per ora</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Fascia oraria 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Fascia oraria 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Fascia oraria 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Fascia oraria 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Scarica tag</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Dimensione selezione:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Spazio disco residuo:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Controllo di flusso (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>da 0 a 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nome tag</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora tag</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Arrestare prima il download dei tag.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare il tag?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Ricerca completata.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Telecamere per cui la ricerca file non è riuscita:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Ricerca dei file tag non riuscita.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>nessun file intelligente.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Tag rapido</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Tag personalizzato</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifica tag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Chiudi tag</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Cerca per N. carta</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Sincrona</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Riproduzione sincronizzata</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Arresta tutto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Frame singolo</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestione tag</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modifica file tag</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Riproduzione completata.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalia di rete durante la riproduzione on demand: riproduzione interrotta.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto registrazione</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresto remoto registrazione</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Gestione tag: questo dispositivo non supporta i tag.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Disegnare prima l&apos;area di ricerca.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi tag personalizzato</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Nessun permesso di istantanea remota.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Tag rapido</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Tag personalizzato</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Scarica tag</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digitale</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Commuta</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Frame singolo</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>rapporto zoom inseguimento</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Anteprima non riuscita!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Avvia analisi intelligente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Riproduci frame per frame</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Tag rapido</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Tag personalizzato</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Scarica tag</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Nessun permesso di anteprima.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Ora sincronizzata.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalia interfono.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Spazio libero su disco insufficiente per la registrazione.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>avvio del posizionamento 3D non riuscito.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Impossibile ottenere lo stato intelligente.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Arresta analisi intelligente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Riproduzione terminata.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Riproduzione normale</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download completato!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Nessun permesso di registrazione remota.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Aggiunta del tag non riuscita!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Arrestare prima il download.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Aggiungi tag personalizzato</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Avvio dell&apos;analisi intelligente non riuscito.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Arresto dell&apos;analisi intelligente non riuscito</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Impossibile ottenere il rapporto zoom di inseguimento.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Impossibile ottenere il rapporto zoom di inseguimento </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Impostazione del rapporto zoom di inseguimento non riuscita</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>accesso non riuscito.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>Impostazioni QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Abilita QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP gestione:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP allarme:</translation>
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
        <translation>Il DSCP va da 0 a 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire dal programma?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>N. disco</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacità (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Spazio libero (GB)/Capacità (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Disco di riserva</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Impossibile ottenere il set di funzionalità RAID! Codice di errore:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Impossibile ottenere le informazioni del disco fisico!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;array!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Impossibile ottenere le informazioni del disco virtuale!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Impossibile ottenere le informazioni di allocazione della capacità dell&apos;array!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Annulla riserva</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Imposta come riserva</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Impossibile impostare il disco come non di riserva!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Nuova scansione RAID non riuscita.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Nuova scansione RAID riuscita.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Nuova scansione RAID in corso, non chiudere la finestra...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Il dispositivo non lo supporta.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Elimina array</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>L&apos;eliminazione dell&apos;array &quot;%1&quot; causerà la perdita di tutti i suoi dati: continuare?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Array eliminato.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Eliminazione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ricostruisci array</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migra array</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Crea disco virtuale</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Rimozione del disco non riuscita.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disco rimosso.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Rimozione del disco in corso, non chiudere la finestra...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>L&apos;array non esiste.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Disco virtuale riparato.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Riparazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Elimina disco virtuale</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>L&apos;eliminazione del disco virtuale causerà la perdita di tutti i suoi dati: continuare?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disco virtuale eliminato.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Eliminazione del disco virtuale non riuscita!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Impossibile ottenere le informazioni dell&apos;adattatore RAID!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informazioni dell&apos;adattatore RAID salvate.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Salvataggio delle informazioni dell&apos;adattatore RAID non riuscito!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Il percorso del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Aggiornamento riuscito: riavviare il dispositivo remoto.</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Rete interrotta, stato sconosciuto.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La lingua del file di aggiornamento non corrisponde.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>Configurazione RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Nuova scansione</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Imposta come riserva</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Rimozione sicura</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migra</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Crea DV</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adattatore RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informazioni adattatore</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Numero di interfacce:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Tipo di interfaccia:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Numero di array:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Numero di dischi virtuali:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migrazione supportata:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Espansione supportata:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Ricostruzione auto</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Aggiornamento adattatore</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>File di aggiornamento:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Ricostruzione dell&apos;array non riuscita!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Array ricostruito.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ricostruisci array</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Ricostruisci array</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nome array:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Tipo di array:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disco array:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Allarme avvicinamento</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Allarme | Movimento</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Allarme prelievo contanti</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Allarme e movimento</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Allarme versamento contanti</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Registrazione manuale</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Registrazione intelligente</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Allarme vibrazione</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Allarme ambientale</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Allarme intelligente</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Registrazione PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Registrazione wireless</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Registrazione di emergenza</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Registrazione movimento | ingresso allarme | PIR | wireless | emergenza</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Spazio richiesto per il backup:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Impossibile ottenere le informazioni sui dischi di backup disponibili!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomalia durante il backup dei file!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>La dimensione dei file supera lo spazio libero: continuare?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Il dispositivo non supporta questa funzione.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Spazio insufficiente: impossibile continuare.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disco non trovato.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Backup dei file in corso.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Backup dei file non riuscito!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Impostazione telecomando</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Ins./disins. da telecomando:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Apprendimento telecomando:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Il ritardo va da 0 a 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Inserimento da telecomando</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Disinserimento da telecomando</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Apprendimento telecomando</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Apprendimento contatto magnetico wireless</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Il ritardo è vuoto.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Inserimento da telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Disinserimento da telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Inserimento da telecomando riuscito.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Disinserimento da telecomando riuscito.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Apprendimento telecomando non riuscito!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Apprendimento telecomando riuscito.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Apprendimento contatto magnetico wireless non riuscito!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Apprendimento contatto magnetico wireless riuscito.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>ora/ora</translation>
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
        <translation>Nome tag</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ora tag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Controllo di flusso (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selezionare il file da scaricare.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Avvio del download remoto non riuscito!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Impostazione del controllo di flusso non riuscita.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Controllo di flusso impostato.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arresto manuale</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalia download</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download completato</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Registrazione manuale locale</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Riproduzione locale</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Impostazione parametri locale</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Ricerca registri locale</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Gestione avanzata locale</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Visualizzazione parametri locale</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Gestione canali locale</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Backup locale</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Spegnimento/riavvio locale</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Registrazione manuale remota</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Riproduzione remota</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Impostazione parametri remota</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Ricerca registri remota</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Gestione avanzata remota</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Interfono remoto</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Anteprima remota</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Invio allarmi remoto</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Controllo remoto uscita locale</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Controllo remoto porta seriale</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Riservato (remoto)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Gestione canali remota</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Spegnimento/riavvio remoto</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome utente non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Questo nome utente esiste già.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>La password non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Indirizzo MAC non corretto.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Il bitrate max va da 32 a 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio delle impostazioni non riuscito.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Il bitrate max va da 32 a 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Salvataggio dei parametri del pool di porte non riuscito!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;intervallo del pool di porte non può essere inferiore a 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Il numero di porta va da 554 a 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>La porta di ascolto non può coincidere con la porta privata.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Impostazioni salvate. Avranno effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Configurazione remota non riuscita!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di server di streaming.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Aggiungi server di streaming</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Una telecamera è in anteprima tramite questo server di streaming.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Modifica server di streaming</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Alcune telecamere sono in anteprima tramite il server di streaming. Eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Eliminare il server di streaming selezionato?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Rimuovi server di streaming</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Eliminazione riuscita. Avrà effetto dopo la riconnessione.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configura</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>La porta trap va da 1 a 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>La porta SNMP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Nessuna verifica</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Senza verifica autorizzazione</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Verifica autorizzazione</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Il nome community di lettura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Il nome community di lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Il nome community di scrittura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Il nome community di scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP trap contiene il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Il nome utente lettura-scrittura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente lettura-scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>La chiave di autenticazione lettura-scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della chiave di autenticazione lettura-scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>La chiave di cifratura lettura-scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della chiave di cifratura lettura-scrittura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Il nome utente sola lettura non può essere vuoto.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Il nome utente sola lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>La chiave di autenticazione sola lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della chiave di autenticazione sola lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>La chiave di cifratura sola lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>La conferma della chiave di cifratura sola lettura contiene il simbolo (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 finestre su una griglia %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Impostazione del disco di riserva non riuscita!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Disco di riserva impostato.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Imposta come riserva</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Imposta disco di riserva</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Tipo disco di riserva:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disco di riserva globale</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Dispositivo intelligente</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Configurazione dispositivo intelligente</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>Impostazioni SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Abilita SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Versione SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Indirizzo proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Porta proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Indirizzo locale:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(separare gli indirizzi locali con ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS versione 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS versione 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>La porta va da 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Avvio dell&apos;interfono non riuscito.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Flusso principale</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flusso secondario</translation>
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
        <translation>Configurazione connessione di rete</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio delle impostazioni non riuscito!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Impostazioni salvate. Avranno effetto dopo la riconnessione.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Configurazione OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configurazione testo a video</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configurazione maschere privacy</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Salvataggio non riuscito! Telecamere non riuscite:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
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
        <translation>L&apos;indirizzo PTZ va da 0 a 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configurazione PTZ</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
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
        <translation>Informazioni di accesso della telecamera impostate.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Impostazione delle informazioni di accesso della telecamera non riuscita.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Impostazione informazioni di accesso della telecamera...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Configurazione qualità</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Impostazioni salvate. Avranno effetto dopo il riavvio del dispositivo.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>ingresso microfono</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>ingresso linea</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Impostazioni di qualità modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Impostazioni di registrazione modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Impostazioni di visualizzazione modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Impostazioni di movimento modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Impostazioni di manomissione modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Impostazioni di perdita video modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Impostazioni PTZ modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Impostazioni di connessione modificate: salvarle ora?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Inizializzazione della libreria di configurazione intelligente non riuscita.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Disegna maschera privacy</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Disegna OSD/nome/testo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-GG-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM GG</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM GG AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>GG-MM-AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>GG MM AAAA</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>small</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>trasparente, lampeggiante</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>trasparente, non lampeggiante</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>lampeggiante, non trasparente</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>non trasparente, non lampeggiante</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(es. programma di inserimento, azioni attivate da allarme, area di rilevamento, ecc.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configura i parametri video </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(es. luminosità, tonalità, contrasto, saturazione, ecc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configura qualità immagine, risoluzione e altri parametri video.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configura il programma di registrazione.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configura i parametri di visualizzazione, tra cui OSD, maschera privacy, ecc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configura i parametri di rilevamento movimento </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configura i parametri di manomissione video </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configura i parametri di rilevamento perdita video </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(es. orari di inserimento, azioni attivate da allarme, ecc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configura i parametri PTZ (es. baud rate, protocollo, indirizzo PTZ, ecc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configura i parametri di connessione </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(es. protocollo, tipo di flusso, uso del server di streaming, ecc.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configurazione rilevamento movimento</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configurazione rilevamento manomissione</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configurazione rilevamento perdita video</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilità (%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
        <translation>Impostazione dei parametri della telecamera non riuscita. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Impostazioni immagine: luminosità</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Impostazioni immagine: contrasto</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Impostazioni immagine: saturazione</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Impostazioni immagine: tonalità</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Impostazioni immagine: nitidezza</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Impostazioni immagine: riduzione rumore</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Anomalia di rete: %1 non ha ottenuto il set di funzionalità. Codice di errore: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Anomalia di rete: %1 non ha ottenuto i valori delle funzionalità.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Parametri CCD</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Impostazioni salvate. Avranno effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Riavvio non riuscito!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>La telecamera non è aggiunta all&apos;NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Tipo di registrazione non supportato.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configurazione registrazione</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Riduzione rumore:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Elementi video:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informazioni telecamera:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Tipo di interfaccia:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualità immagine principale:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flusso principale (normale):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Dimensione file al giorno:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualità immagine secondaria:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flusso secondario:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Abilita parametri evento</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualità immagine evento:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flusso principale (evento):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Elementi audio:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Tipo di codifica audio:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Tipo di ingresso audio:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copia in...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Usa DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Programma di registrazione:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Usa NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Programma istantanee:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Mostra nome telecamera</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Mostra data</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato data:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formato ora:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Mostra giorno settimana</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attributo OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Dimensione carattere OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Abilita maschere privacy</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Testo a video:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Abilita rilevamento movimento</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma di inserimento:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso su monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Invia immagine a FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Abilita rilevamento manomissione</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Abilita rilevamento perdita video</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Indirizzo PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Tipo di telecamera:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Usa server di streaming</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Server di streaming:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Server di streaming</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilità </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Impostazioni
immagine</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Manomissione</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Dispositivo host</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Impostazioni dispositivo intelligente</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Riconnessione riuscita.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Impossibile ottenere il flusso, riconnessione in corso.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>Stato flusso</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nome gruppo:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nome telecamera:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Stato segnale</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Stato hardware</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Numero connessioni</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Telecamera IP collegata</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Suono allarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Permanenza videowall:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Scadenza registri dopo:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Proporzioni:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durata riproduzione istantanea:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Prestazioni di rete:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Prestazioni CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Abilita barra strumenti</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorità riproduzione NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Riprendi anteprima</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Sincronizzazione automatica ora:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Commutazione automatica flusso</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>File video salvati in:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Immagini salvate in:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>File di configurazione remota salvati in:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Anomalia video:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Anomalia dispositivo:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Server SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Porta SMTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>Mittente:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Abilita SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Prova e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(invariato)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Configura le impostazioni generali di Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(permanenza videowall, scadenza registri, qualità immagine, ecc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Configura il percorso di salvataggio di registrazioni, immagini catturate,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>file di configurazione remota, ecc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Configura il suono di allarme per rilevamento movimento, anomalia video,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>ingresso allarme e anomalia dispositivo.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configura i parametri di invio/ricezione e-mail.</translation>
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
        <translation>Una settimana</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Mezzo mese</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mese</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Apri file audio</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Impossibile salvare la lingua.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>La lingua cambierà al prossimo avvio del client.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;SMTP non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>La password contiene il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>La porta SMTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Il percorso della cartella è troppo lungo per i percorsi delle registrazioni.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Una cartella di sistema non può contenere i file del client.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>La cartella non è scrivibile.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Il percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella dei file video.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Spazio insufficiente nella cartella dei file immagine.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Salvare comunque i percorsi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Percorso dei file video modificato: riavviare il client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Prestazioni CPU modificate: riavviare la riproduzione dei video.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Prestazioni di rete modificate: riavviare l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazione parametri locali</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Configurazione di sistema ripristinata ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Salvare le impostazioni di sistema modificate?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Al prossimo accesso saranno richiesti nome utente e password</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Immettere di nuovo la password per provare un account modificato.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Prova e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail di prova inviata.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Nessun permesso e-mail.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifica tag</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Elimina tag</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Eliminare il tag?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>N. carta</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Tipo transazione</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Importo transazione</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Inserimento carta</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Estrazione carta</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Impostazione ora</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Lettura stato</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interrogazione</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Prelievo</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Versamento</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambio PIN</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Bonifico</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Il moltiplicatore va da 0 a 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>La lunghezza aggiuntiva va da 0 a 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>La lunghezza fissa va da 0 a 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Il valore min va da 0 a 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Il valore max va da 0 a 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>L&apos;asse X va da 0 a 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>L&apos;asse Y va da 0 a 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>L&apos;offset fisso non può essere vuoto.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Il moltiplicatore non può essere vuoto.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>La lunghezza dei caratteri aggiuntivi non può essere vuota.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Il valore fisso non può essere vuoto.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Il valore min non può essere vuoto.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Il valore max non può essere vuoto.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Il valore di lunghezza non può essere vuoto.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La posizione non può essere vuota.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>L&apos;asse X non può essere vuoto.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>L&apos;asse Y non può essere vuoto.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Il numero di cifre esadecimali deve essere pari: reimmettere.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Immettere una cifra esadecimale valida.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Il valore max della variabile non può essere inferiore al min.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Impostazione transazioni</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Offset fisso</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Offset da marcatore</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Valore marcatore:</translation>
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
        <translation>Moltiplicatore:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Lungh. caratteri aggiuntivi:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Carattere di fine:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Valore lunghezza:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Posizione sovrimpressione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Asse X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Asse Y:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Mostra prefisso:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Codice azione:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Il ritardo va da 0 a 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analogico </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Il ritardo non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Impostazione attivazione</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canale attivato</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Abilita ritardo</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Modifica del livello utente non riuscita!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Modifica del nome utente non riuscita!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(invariato)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Modifica della password utente non riuscita!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo di utente:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Questo nome utente esiste già.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registrazione dell&apos;account non riuscita!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Impostazioni salvate!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configurazione telecamere</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Riproduci file remoti</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Scarica file remoti</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Registrazione remota</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interfono</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Backup istantanee locali</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Backup registrazioni locali</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configurazione parametri dispositivi</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Usa videowall</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Imposta programma di registrazione</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestione decoder</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Chiudi software</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Impostazione parametri locali</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configurazione mappe elettroniche</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configurazione videowall</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Importa | esporta file di configurazione</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gestisci tutti i registri</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gestisci tutti gli utenti</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Crea account amministratore</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Creare l&apos;account super utente.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Le password immesse non corrispondono.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Creazione del super utente non riuscita.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Troppi tentativi non riusciti. Riprovare tra %1 s.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utente non esiste.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Una telecamera è in anteprima o in riproduzione: arrestarla?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Sblocco utente</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super utente</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Eliminare l&apos;utente selezionato?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>L&apos;input non può contenere nessuno dei seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Disconnessione utente</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Rilevata un&apos;anomalia del database: riavviare il programma. Codice di errore: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Allocazione della memoria non riuscita: riavviare il programma.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Rilevato un errore sconosciuto: riavviare il programma. Codice di errore di primo livello: %1. Codice di errore di secondo livello: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Risoluzione dello schermo inferiore a 1024*768: avviare comunque il programma?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Il client è già in esecuzione.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;immagine disco del database è danneggiata, tentativo di riparazione.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Attivo dopo il riavvio.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Inizializzazione dei parametri, attendere...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Inizializzazione client...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Ripristino stato...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Allarme sensore</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Allarme disco pieno</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Allarme perdita video</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Allarme rilevamento movimento</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Allarme disco non formattato</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Allarme errore lettura/scrittura disco</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Allarme manomissione video</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Allarme standard video non corrispondente</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Allarme accesso non autorizzato</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalia segnale video</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Allarme errore di registrazione</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalia array</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Allarme sconosciuto</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Allarme PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Allarme wireless</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Allarme attraversamento area</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Allarme ingresso area</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Allarme uscita area</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Allarme intrusione</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Allarme stazionamento sospetto</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Allarme oggetto abbandonato</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Allarme parcheggio</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Allarme movimento rapido</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Allarme assembramento</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, nome dispositivo: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, nome NVR: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Inserimento non riuscito, nome decoder: %s, codice di errore: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Telecamera IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Canale zero</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Aggiornamento del database in corso.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Il database non esiste o è in sola lettura.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Si è verificata un&apos;anomalia del database: reinstallare il database. Codice:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Modalità di funzionamento</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Tipo di cifratura</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Intensità segnale</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Velocità (Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Commutazione automatica</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Modalità cablata</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>File di certificato</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Apri file di certificato</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Selezione Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>La chiave %1 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave %1 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Immettere caratteri esadecimali validi.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Immettere 10 caratteri esadecimali.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Immettere 26 caratteri esadecimali.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Immettere 5 caratteri ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Immettere 13 caratteri ASCII.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>La chiave 1 non può essere vuota.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La chiave 1 non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>La lunghezza della chiave va da 0 a 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Il nome utente non può essere vuoto.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>L&apos;identità non può essere vuota.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Subnet mask non corretta.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Gateway predefinito non corretto.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 non corretto.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2 non corretto.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>L&apos;SSID non può essere vuoto.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>L&apos;SSID non può contenere i simboli seguenti (come &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Codice PIN del dispositivo aggiornato.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Aggiornamento del codice PIN del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Codice PIN non corretto.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Correzione non riuscita.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correzione riuscita.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Interruzione del caricamento del certificato non riuscita.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Interruzione del caricamento del certificato completata.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Il percorso del file di certificato non può essere vuoto.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Caricamento del certificato non riuscito.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Caricamento del certificato completato.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Rete disconnessa. Stato sconosciuto.</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Dimensione finestra</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Apri file istantanea</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Apri file video</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importa file di configurazione client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Esporta file di configurazione client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa elettronica</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Importazione telecamere</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configurazione telecamera</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestione DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Inserimento dispositivi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Apri procedura guidata</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Un dispositivo è in diffusione interfono o in interfono: arrestarlo prima.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Nessun permesso di importazione del file di configurazione.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selezionare un file di database</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>File di database</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importazione nel database</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Importazione del database non riuscita: l&apos;importazione di questo file non è consentita. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importazione nel database in corso.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Database importati. Riavviare il software.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nessun permesso di esportazione del file di configurazione.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Esporta file di database</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Esportazione del database</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Database esportati.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Manuale utente non trovato.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Telecamera IP </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Sequenza su finestra singola</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Sequenza su più finestre</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Tempo di permanenza</translation>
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
        <translation>Impossibile configurare durante l&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arresta diffusione</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Nessun permesso di diffusione.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Avvio della diffusione non riuscito!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Avvia diffusione</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N. di serie dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Canale zero</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Numero di canali:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Numero di dischi:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Numero ingressi allarme:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Numero uscite allarme:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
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
        <translation>Informazioni versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Versione codifica/decodifica:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Versione pannello:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>N. dispositivo:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Sovrascrittura registrazioni:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Scala BNC principale:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Scala BNC spot:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Telecamera IP sincrona</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Modalità uscita menu:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play telecamera IP</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Canali analogici:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Abilita/disabilita</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canali digitali:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestione protocolli personalizzati</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Tolleranza ai guasti di rete</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Bilanciamento del carico</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Indirizzi multipli</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>Scheda di rete 1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>Scheda di rete 2</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Tipo scheda di rete:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Indirizzo IP dispositivo:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Ottieni auto</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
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
        <translation>Porta dispositivo:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Route predefinita:</translation>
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
        <translation>Scheda di rete principale:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Porta RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>Avanzate:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Ora legale:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Impostazioni ingressi allarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Ingresso allarme:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nome allarme:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stato allarme:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Abilita azioni di allarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Programma di inserimento:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Impostazioni programma allarmi, max 8 fasce orarie al giorno.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Azioni di allarme</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Attivazione allarme, registrazione, PTZ collegato.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Altro allarme</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Tipo di allarme:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Modalità di attivazione allarme.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Impostazioni uscite allarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Uscita allarme:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Ogni giorno sono disponibili 8 fasce orarie di inserimento; l&apos;allarme è attivo solo in tali fasce.</translation>
    </message>
    <message>
        <source>Disk Raid</source>
        <translation>RAID dischi</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Configurazione NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Configurazione RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Configurazione eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Elimina dischi non validi</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Backup registro dispositivo</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Modalità archiviazione:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attributo gruppo dischi</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Salto frame</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Tipo di anomalia:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Gestione allarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>File di registrazione</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>File istantanea</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Esporta immagini</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Modalità di ricerca:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Impostazioni RS-232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Porta seriale:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit al secondo:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Modalità di funzionamento:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Aggiornamento e controllo</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>File di aggiornamento:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Impostazioni telecomando</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Impostazioni telecomando:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Impostazioni ora legale</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Abilita ora legale</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Scostamento ora legale:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Impostazione parametri</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Codifica canale zero:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Impostazioni divisione schermo</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Tempo di permanenza:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Ordine telecamere:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Stato utilizzo risorse</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Riproduzione:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Modulo telecamera IP:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Lettura/scrittura disco di rete:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Impostazioni ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Abilita ATM</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Modalità di ingresso:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Intercettazione di rete</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Rete IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Intercettazione seriale</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Rete seriale</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Tipo di ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analisi pacchetti:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Dati transazione:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Attivazione canale:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Nessuna cartella impostata per questi file. Sceglierne una in Opzioni di sistema, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>La cartella &quot;%1&quot; non è scrivibile. Sceglierne un&apos;altra in Opzioni di sistema, &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Indirizzo server DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Indirizzo server DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP host di allarme:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Porta host di allarme:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Modulo azioni</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>Azione PTZ collegata</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N. canale:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Pattugliamento</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Collegamento e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Avviso su monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Invia immagine a FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Attiva uscita allarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Attiva registrazione</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Elenco azioni</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>Impostazioni DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Abilita DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Tipo di protocollo:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Impostazioni ora legale</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Abilita ora legale</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Gio.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sab.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Scostamento ora legale:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail mittente:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Password mittente:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail destinatario:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Intervallo di invio:</translation>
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
        <translation>Allegato</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Abilita SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>Impostazioni FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>FTP principale</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Server FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Porta FTP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Salva nella cartella radice</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Abilita cartella principale</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Abilita sottocartella di secondo livello</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Cartella principale:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Abilita nome dispositivo</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Abilita numero dispositivo</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Abilita IP dispositivo</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sottocartella:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Abilita nome canale</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Abilita numero canale</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP secondario</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>Impostazioni NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Percorso file</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Impostazioni NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Abilita NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Porta NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Sincronizza ogni:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Ore</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>Impostazioni PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Abilita PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Conferma password:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>Impostazioni SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Porta SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Abilita SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Abilita SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Community lettura:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Community scrittura:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Porta trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Abilita SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lettura e scrittura</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Tipo di autenticazione:</translation>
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
        <translation>Chiave di autenticazione:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Conferma chiave:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Tipo di cifratura:</translation>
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
        <translation>Chiave di cifratura:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Conferma chiave:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Selezione Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Reti wireless disponibili</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Modalità di funzionamento:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Modalità di sicurezza:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Tipo di cifratura:</translation>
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
        <translation>Modalità di autenticazione:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Modalità aperta</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Modalità condivisa</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Lunghezza chiave:</translation>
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
        <translation>Tipo di chiave:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Chiave 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Chiave 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Chiave 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Chiave 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Tipo di autenticazione:</translation>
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
        <translation>Identità anonima:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identità:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Versione EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Tipo di autenticazione interna:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Versione PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Etichetta PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certificato CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certificato utente:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificato chiave privata:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN dispositivo:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Tipo di connessione:</translation>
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
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Codice PIN del router:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Impostazioni WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Modalità scheda di rete:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Abilita DHCP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>Ottieni DNS automaticamente</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Uso eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Registrazione / istantanea</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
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
        <translation>Tutti i gruppi</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>Attributo disco</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>N. disco:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>N. gruppo dischi:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Ridondante</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Attributo gruppo dischi</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N. gruppo dischi</translation>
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
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nuova colonna</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>N. canale IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Modalità di accesso:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/nome di dominio:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>La porta va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nome di dominio dispositivo:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N. canale:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Il numero di canale va da 1 a 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Metodo di aggiunta:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>File di registro</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Apri file di registro</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>File di registro (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Nota allarme</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ora operazione</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Tipo principale</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sottotipo</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Operatore remoto</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Operatore locale</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Indirizzo host remoto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Il file di registro non corrisponde!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Registro locale</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Registro remoto</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> non esiste.</translation>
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
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nuova colonna</translation>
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
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N. di serie NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Copia programma NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copia in:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Configurazione NVR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo di dispositivo:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Numero di canali:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Numero di dischi:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Versione codifica:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Versione pannello:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N. dispositivo</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Sovrascrittura registrazioni:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canali digitali:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programma:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Tipo scheda di rete:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Indirizzo IP dispositivo:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Ottieni auto</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Porta dispositivo:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avanzate:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Tipo di anomalia:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Gestione allarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Invio al centro</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attributo:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora inizio:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ora fine:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Modalità di ricerca:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Tipo principale:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sottotipo:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Nessun permesso di anteprima.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Nessun permesso di controllo PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Nessun permesso di istantanea.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Nessun permesso di registrazione.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Nessun permesso di configurazione telecamere.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Nessun permesso di riproduzione remota.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Nessun permesso di download remoto.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Nessun permesso di riproduzione file video.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Nessun permesso di interfono.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Nessun permesso di sincronizzazione ora.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Nessun permesso di backup delle istantanee locali.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Nessun permesso di backup delle registrazioni locali.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Nessun permesso di diffusione audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Nessun permesso di configurazione mappe elettroniche.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Nessun permesso di anteprima per questa telecamera.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Nessun permesso di anteprima per alcune telecamere.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>avvio dell&apos;anteprima non riuscito.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Avvio della riproduzione remota non riuscito!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Anomalia durante la riproduzione della telecamera %1: riproduzione arrestata!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Anomalia durante il download della telecamera %1: download arrestato!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifica telecamera</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi telecamera</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Avvia anteprima</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arresta anteprima</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Istantanea anteprima</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Avvia registrazione anteprima</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arresta registrazione anteprima</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Avvia interfono</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arresta interfono</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Avvia riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arresta riproduzione remota</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arresta riproduzione</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Avvia download riproduzione</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arresta download riproduzione</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Istantanea in riproduzione</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Avvia riproduzione locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arresta riproduzione locale</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Aggiungi mappa</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifica mappa</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Rimuovi mappa</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Aggiungi punto attivo</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifica punto attivo</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Rimuovi punto attivo</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Aggiungi area attiva</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifica area attiva</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Rimuovi area attiva</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Invio e-mail non riuscito</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Avvia registrazione della riproduzione remota</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arresta registrazione della riproduzione remota</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Avvia rotazione auto</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arresta rotazione auto</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Operazione preset PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Operazione percorso PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Operazione pattugliamento PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Istantanea in riproduzione remota</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Avvio della registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Attivazione dell&apos;audio non riuscita.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Spazio libero su disco insufficiente per la registrazione.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Avvio del posizionamento 3D non riuscito.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di percorsi di pattugliamento.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configurazione parametri canale</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Ricerca file remoti</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configurazione uscite allarme</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configurazione festività uscite allarme</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configurazione ingressi allarme</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configurazione festività ingressi allarme</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Backup file remoti</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Backup istantanee remote</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Ricerca istantanee remote</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configurazione parametri NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configurazione parametri disco</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configurazione gruppi dischi</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configurazione quote disco</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Nessun permesso di importazione del file di configurazione.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Nessun permesso di esportazione del file di configurazione.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Il dispositivo non supporta la configurazione NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Il dispositivo non supporta la configurazione e-mail.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Il dispositivo non supporta la configurazione FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Il dispositivo non supporta la configurazione SNMP.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Il dispositivo non supporta la configurazione DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Il dispositivo non supporta la configurazione Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Il dispositivo non supporta la configurazione Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Il dispositivo non supporta la configurazione QoS.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Il dispositivo non supporta la configurazione HTTPS.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configurazione parametri di rete</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configurazione parametri DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configurazione parametri NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configurazione parametri e-mail</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configurazione parametri RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configurazione parametri Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Configurazione parametri Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Configurazione parametri QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Configurazione parametri HTTPS</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configurazione parametri utente</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di utenti.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configurazione parametri anomalie</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configurazione parametri generali</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configurazione parametri di scala</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configurazione parametri di sincronizzazione</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configurazione modalità uscita menu</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Riavvio riuscito.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configurazione festività</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configurazione altri parametri</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configurazione parametri canale zero</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Impossibile eliminare l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Impossibile eliminare l&apos;utente in uso.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Selezionare il disco fisico.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>Inizio migrazione dell&apos;array: non rimuovere i dischi fisici durante la migrazione. Al termine della migrazione, riavviare il dispositivo.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disco di riserva globale</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Disco di riserva array</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disco perso</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Degradato</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Subnormale</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Nessuna attività</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Attività interrotta</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Attività in pausa</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Verifica coerenza e ripara</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Verifica coerenza</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migra</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Ricopia</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Inizio rilevamento movimento</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fine rilevamento movimento</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Inizio manomissione video</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fine manomissione video</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>Inizio allarme VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Fine allarme VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Inizio allarme ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Fine allarme ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Inizio allarme wireless</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fine allarme wireless</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Inizio allarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fine allarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Inizio allarme di emergenza</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fine allarme di emergenza</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Inizio allarme canale IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fine allarme canale IP</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso non autorizzato</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Guasto disco</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perdita DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto indirizzo IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Guasto registrazione</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Collegamento telecamera IP interrotto</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalia ingresso video</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>Conflitto indirizzo telecamera IP</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Errore di cattura</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard uscita video non corrispondente</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Risoluzione ingresso/registrazione non corrispondente</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Spegnimento anomalo</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Riavvio locale del dispositivo</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Accesso locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Disconnessione locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Configurazione locale</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Riproduzione locale per file</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Riproduzione locale per ora</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Avvio locale registrazione</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arresto locale registrazione</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Controllo PTZ locale</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Anteprima locale</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Ora configurazione locale</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Aggiornamento locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Esportazione locale file di registrazione</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Formattazione locale disco</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Esportazione locale file di configurazione</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importazione locale file di configurazione</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Backup locale di file</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Blocco locale file di registrazione</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Sblocco locale file di registrazione</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Cancellazione e attivazione manuale locale dell&apos;allarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Aggiunta locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Eliminazione locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configurazione locale telecamera IP</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Avvio locale backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arresto locale backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ora inizio backup locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ora fine backup locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Aggiunta locale disco di rete</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Eliminazione locale disco di rete</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configurazione locale disco di rete</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Operazione locale: ripristino password</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Disconnessione remota</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Avvio remoto registrazione</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arresto remoto registrazione</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Apertura canale trasparente</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Chiusura canale trasparente</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lettura remota parametri</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Impostazione remota parametri</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lettura remota stato</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Inserimento remoto via software</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disinserimento remoto via software</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Riavvio remoto</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Inizio interfono</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fine interfono</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Riproduzione remota per file</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Riproduzione remota per ora</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Controllo PTZ remoto</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formattazione remota disco</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Spegnimento remoto</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Blocco remoto file</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Sblocco remoto file</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Esportazione remota file di configurazione</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importazione remota file di configurazione</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Esportazione remota file di registrazione</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Allarme manuale remoto</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Aggiunta remota telecamera IP</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Eliminazione remota telecamera IP</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configurazione remota telecamera IP</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Riavvio libreria intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Aggiunta remota disco di rete</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Eliminazione remota disco di rete</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configurazione remota disco di rete</translation>
    </message>
    <message>
        <source>Morvik zhuan yong</source>
        <translation>Specifico Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Operazione locale: esportazione file immagine</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Operazione remota: esportazione file immagine</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Impostazione locale ricostruzione auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configurazione locale disco di riserva</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Creazione locale array</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Eliminazione locale array</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migrazione locale array</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Ricostruzione locale array</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configurazione rapida locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Creazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Eliminazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Riparazione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Espansione locale disco virtuale</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Aggiornamento locale adattatore RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Impostazione remota ricostruzione auto</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configurazione remota disco di riserva</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Creazione remota array</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Eliminazione remota array</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migrazione remota array</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Ricostruzione remota array</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configurazione rapida remota</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Creazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Eliminazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Riparazione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Espansione remota disco virtuale</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Aggiornamento remoto adattatore RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Operazione locale: avvio cattura</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Operazione locale: arresto cattura</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Operazione locale: gestione etichette</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Operazione remota: avvio cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Operazione remota: arresto cattura</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Operazione remota: gestione tag</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informazioni disco</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informazioni SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arresta registrazione</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Timeout registrazione</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Collegamento del dispositivo al front-end (telecamera IP, ecc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Scollegamento del dispositivo dal front-end (telecamera IP, ecc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informazioni disco di rete</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informazioni RAID</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Avvia cattura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arresta cattura</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Eliminazione file immagine scaduti</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selezionare il dispositivo di backup.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>E-mail di prova riuscita.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Data della festività errata!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Le fasce orarie si sovrappongono.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Questo canale IP esiste già.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Seleziona dispositivo di backup</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di dispositivi.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di NVR.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La ricerca delle registrazioni remote è limitata a un periodo di un giorno.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Cattura remota</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nome utente o password errati. Verificare nome utente e password.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Nessun permesso. L&apos;utente connesso non ha il permesso di eseguire questa operazione sul dispositivo.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK non inizializzato. Chiamare l&apos;interfaccia QDR_Init() prima di qualsiasi altra interfaccia.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Errore nel numero di canale: il dispositivo non ha questo canale, oppure il canale è disabilitato.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Il numero di utenti connessi al dispositivo supera il massimo.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Le versioni di SDK e dispositivo non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Connessione al dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Invio dei dati al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Ricezione dei dati dal dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Dispositivo o rete occupati: timeout della risposta alla richiesta.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Dati trasmessi non corretti: errore nei dati inviati al dispositivo o ricevuti da esso.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Errore nell&apos;ordine di chiamata.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Timeout del comando al dispositivo.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Errore nel numero di porta seriale: la porta seriale indicata per l&apos;invio dei dati non esiste.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Errore nel numero di porta allarme.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Errore di parametro.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Il canale è in stato di errore.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Nessun disco.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Errore nel numero di disco: il disco da formattare non esiste.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Il disco del dispositivo è pieno.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Errore disco del dispositivo.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Il dispositivo non supporta questa funzione.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Il dispositivo è occupato (dedicato alla decodifica multipla).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Modifica sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Formato della password immessa non corretto.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Formattazione del disco in corso: operazione impossibile.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del dispositivo potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Operazione sul dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Il software non ha potuto catturare l&apos;audio o aprire l&apos;uscita audio durante l&apos;interfono o la diffusione audio.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Il dispositivo è in interfono con un altro software client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Ora immessa non corretta.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Nessun file indicato per la riproduzione.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Creazione di un file non riuscita.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Apertura di un file non riuscita.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>L&apos;ultima operazione non è terminata.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Impossibile ottenere la posizione di riproduzione attuale.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Riproduzione non riuscita.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Formato del file immesso non corretto.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Percorso errato.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Errore di allocazione delle risorse. La memoria del PC potrebbe essere insufficiente.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Errore di modalità della scheda audio: la modalità di riproduzione audio in uso non corrisponde a quella configurata.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer insufficiente.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Creazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Impostazione del socket non riuscita.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Il numero di connessioni o di anteprime supera il massimo supportato dall&apos;SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utente non esiste. L&apos;ID utente connesso è stato revocato o non è disponibile.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Scrittura nella memoria flash del dispositivo non riuscita durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Aggiornamento del dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>La scheda di decodifica è inizializzata.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Raggiunto il numero massimo di utenti connessi.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Impossibile ottenere l&apos;IP o il MAC del PC locale.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Il canale del dispositivo non ha avviato la codifica.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;indirizzo IP non corrisponde.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;indirizzo MAC non corrisponde.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Lingua non corrispondente: la lingua del firmware non corrisponde a quella del dispositivo.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Raggiunto il numero massimo di canali in riproduzione.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Spazio insufficiente per il backup del file.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Nessun dispositivo di backup.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>La profondità di colore dell&apos;immagine non corrisponde.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Le dimensioni superano 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La dimensione dell&apos;immagine supera 100 KB.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Caricamento dell&apos;SDK del lettore dalla cartella attuale non riuscito.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Caricamento di Dekora non riuscito.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La scheda audio è usata in modo esclusivo da un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Adesione al gruppo multicast non riuscita.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Creazione del file di registro non riuscita.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Binding del socket non riuscito.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Il socket è chiuso.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utente è in uso.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Ascolto non riuscito.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Anomalia del programma SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Scrittura del file non riuscita.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>La formattazione di un disco in sola lettura è vietata.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Esiste già un utente con lo stesso nome nella configurazione degli utenti remoti.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Il modello del dispositivo non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La lingua non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La versione del software non corrisponde durante l&apos;importazione dei parametri.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Il canale IP non è online durante l&apos;anteprima.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Raggiunto il numero massimo di tag per questo file di registrazione.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Nome già esistente.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Raggiunto il numero massimo di array.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Raggiunto il numero massimo di dischi virtuali.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Gli slot per dischi virtuali sono pieni.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è in errore.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array è impostato come disco di riserva.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Il disco fisico per la ricostruzione dell&apos;array non è libero.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Impossibile migrare dal tipo di array attuale al nuovo tipo.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migrazione è stata sospesa.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migrazione è stata annullata.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Operazione non riuscita! Eliminare prima il disco virtuale presente nell&apos;array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Il disco fisico di destinazione fa parte del disco virtuale ed è funzionante.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Il disco fisico indicato è assegnato a un disco virtuale.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Il numero di dischi fisici non corrisponde al livello RAID indicato.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Il disco virtuale indicato è funzionante.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Inizializzazione in background (BGA) in corso.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossibile creare un disco virtuale con un&apos;unità ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migrazione non è necessaria.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>I dischi fisici non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Nessun disco virtuale nell&apos;array indicato.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Spazio su disco troppo ridotto per l&apos;uso come disco di riserva.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Il disco è già assegnato come disco di riserva di un array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Un disco manca da un array.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Il nome è vuoto.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Errore nei parametri.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Il disco fisico non è disponibile.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>L&apos;array non è disponibile.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Il numero del disco fisico è errato.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>La dimensione del disco virtuale è troppo ridotta.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Non esiste.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>L&apos;operazione non è valida.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>L&apos;array non è in stato normale.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Il nodo dispositivo del disco virtuale non esiste.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Impossibile aggiungere altri slot.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Nessun disco virtuale per l&apos;array.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Slot non valido per il disco virtuale.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Spazio insufficiente.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Si può spostare solo un array in stato normale.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Nuova scansione o rimozione sicura dei dischi in corso.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Gli array di oltre 16 TB non sono supportati.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Permessi insufficienti.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Errore di caricamento all&apos;inizializzazione del server di streaming.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Errore del server di streaming.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Parametro immesso non valido.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Errore nella query SQL.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Il database è bloccato.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Errore del database.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Riavvio del server di streaming non riuscito.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Impossibile ottenere lo stato del server di streaming.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Errore di rete.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Allocazione della memoria non riuscita.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Creazione del thread o dell&apos;evento non riuscita.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Dati del file sconosciuti.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Lettura del file non riuscita.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Impossibile ottenere le informazioni del file.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Nessun file corrispondente trovato.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossibile spostarsi alla posizione indicata.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Impossibile ottenere la dimensione del flusso.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Impossibile ottenere l&apos;intestazione del flusso.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Errore nella cartella dei file.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versione non supportata.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parametri non corretti.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Errore di operazione sul file video.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canale video nel video.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Errore della libreria di analisi dei frame.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non inizializzato.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Errore di creazione del thread di rilevamento dischi.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>L&apos;indice deve essere riparato.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Errore di inizializzazione dell&apos;oggetto di gestione indice.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Errore di creazione dell&apos;oggetto di gestione indice.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Occorre arrestare la riproduzione.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Telecamera non disponibile.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Ricerca file DVR non riuscita.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Ricerca file NVR non riuscita.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Ricerca file NAS non riuscita.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Nessun file da riprodurre.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Il lettore non è inizializzato.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Parametri di riproduzione immessi non validi.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La riproduzione non è iniziata.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Istantanea non riuscita.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Clip non riuscita.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Impossibile ottenere il flusso.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>File non trovato al momento.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Apertura del file non riuscita.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Inizializzazione del lettore non riuscita.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Telecamera disabilitata o inesistente.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Nessuna risorsa per l&apos;analisi dei dati.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>L&apos;ingresso allarme non esiste.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Operazione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Tag di registrazione non trovato.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Inserimento del tag di registrazione non riuscito.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Impossibile ottenere la risorsa di controllo riproduzione.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Ricerca dei file intelligenti non riuscita.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Il DVR è offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>L&apos;NVR è offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Il modulo di anteprima non è inizializzato.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Il flusso non è stato passato al modulo di anteprima.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>L&apos;handle della finestra è nullo.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Questa finestra è già in anteprima.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Il canale o il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Dispositivo non connesso o accesso non riuscito.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;indirizzo del dispositivo è errato.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;intestazione dei dati del flusso è errata.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Ricerca dei parametri di streaming non riuscita.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>L&apos;anteprima è avviata in modalità canale.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>L&apos;anteprima è avviata in modalità flusso.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Impossibile ottenere i dati dal dispositivo multimediale.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>L&apos;anteprima non è stata avviata.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Handle errato.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>L&apos;audio è in riproduzione.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Avvio della riproduzione audio non riuscito.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Questo flusso non sta riproducendo audio.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Arresto della riproduzione audio non riuscito.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>La registrazione è già avviata.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>La registrazione non è stata avviata.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Questa operazione non è supportata dallo streaming.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Il canale non è disponibile.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Flusso non ottenuto.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Il dispositivo non ha un set di funzionalità immagine.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Dispositivo non connesso.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Errore DNS del dispositivo.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Accesso al dispositivo non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Parametri immessi del dispositivo non validi.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Nome del dispositivo, oppure indirizzo e porta del dispositivo, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Nome del dispositivo, oppure identificativo del dispositivo, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Indice del canale fuori intervallo.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Indice del dispositivo fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Il dispositivo non è un apparato di codifica.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Il dispositivo esiste già.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nome canale immesso non valido.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Velocità PTZ non valida.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Indice del preset fuori intervallo.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Il canale è vuoto.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Il canale non esiste.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La telecamera esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Parametri immessi del gruppo non validi.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Gli indici di gruppo non possono coincidere.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Indice della telecamera fuori intervallo.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Parametri immessi della telecamera non validi.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder non connesso.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Errore DNS del decoder.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Accesso al decoder non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Parametri immessi del decoder non validi.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Nome del decoder, oppure indirizzo e porta del decoder, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Nome del decoder, oppure identificativo del decoder, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Indice del canale decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Indice dell&apos;uscita decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Indice del decoder fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Il dispositivo non è un decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Il decoder esiste già.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Tipo di accesso del decoder sconosciuto.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Parametri immessi dell&apos;uscita decoder non validi.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Impossibile ottenere la risoluzione.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Parametri immessi della mappa elettronica non validi.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Parametri immessi del punto attivo non validi.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connesso.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Errore DNS dell&apos;NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Accesso all&apos;NVR non riuscito.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Parametri immessi dell&apos;NVR non validi.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Nome dell&apos;NVR, oppure indirizzo e porta dell&apos;NVR, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Nome dell&apos;NVR, oppure identificativo dell&apos;NVR, non possono essere duplicati.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Indice dell&apos;NVR fuori intervallo.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Il dispositivo non è un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>L&apos;NVR esiste già.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Parametri immessi del server di streaming non validi.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Indirizzo e porta del server di streaming non possono essere duplicati.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Questo nome di server di streaming è già in uso.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Questo indirizzo di server di streaming è già in uso.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Indirizzo del server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nome utente del server SMTP non valido.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Password del server SMTP non valida.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Indirizzo e-mail del destinatario non valido.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Indirizzo e-mail del mittente non valido.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Percorso dei file video non valido.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Percorso dei file istantanea non valido.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Percorso dei file di configurazione remota non valido.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Percorso del file audio di rilevamento movimento non valido.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Percorso del file audio di allarme anomalia video non valido.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Percorso del file audio di allarme ingresso allarme non valido.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Percorso del file audio di allarme anomalia dispositivo non valido.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nome utente non valido.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Password non valida.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Permessi utente immessi non validi.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Errore nel livello utente immesso.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Il livello utente non ha questo permesso.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La telecamera non esiste.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Eliminazione del file istantanea non riuscita!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Eliminazione del file scaricato/clip non riuscita!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Anomalia logica del database!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Importazione del database non riuscita!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Confronto dei database non riuscito!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Query del database non riuscita!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Creazione dell&apos;e-mail non riuscita.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Aggiunta degli allegati non riuscita.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Invio dell&apos;e-mail non riuscito.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>Invio e-mail non riuscito: nome del server SMTP non trovato.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>Invio e-mail non riuscito: il server SMTP ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>Invio e-mail non riuscito: connessione sicura (TLS) al server SMTP non riuscita.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>Invio e-mail non riuscito: il server SMTP ha rifiutato nome utente o password.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>Invio e-mail non riuscito: il server SMTP non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Impossibile ottenere le informazioni dell&apos;hardware.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossibile ottenere un canale di decodifica abilitato!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Codice di errore: %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Disinserisci</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Sostituzione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Aggiornamento del database non riuscito: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Aggiornamento del database non riuscito, codice di errore:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Importazione del database non riuscita: versione del database non valida. Percorso del database: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Importazione del database non riuscita: la versione è più recente del database di riferimento.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Importazione del database non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Importazione del database non riuscita, codice di errore:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Copia del database di riferimento non riuscita: il database non esiste.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Copia del database di riferimento non riuscita: impossibile copiare il database.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;applicazione deve riparare un database.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>Configurazione server SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Bitrate max:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frame rate:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Il dispositivo ha segnalato la porta %1, fuori da 1-65535.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selezionare un dispositivo.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>La subnet mask non può essere vuota.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet mask non corretta.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Parametri di rete modificati.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Modifica dei parametri di rete non riuscita!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Password predefinita ripristinata.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Ripristino della password predefinita non riuscito!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Il dispositivo ha segnalato una porta fuori da 1-65535.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Questi dispositivi esistono già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Aggiungere questo dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Aggiungere questi dispositivi?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Monitoraggio dispositivi online</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N. di serie dispositivo:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Informazioni di rete</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Password per modificare le informazioni di rete:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Ripristina password predefinita</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Aggiorna (Pexd si aggiorna ogni 15 secondi)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora inizio</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Backup remoto</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Dispositivo di backup:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Spazio libero: 1000 MB</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Spazio richiesto per il backup: 1000,00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Lettore di backup</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Info disco</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Telecamera </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo di utente:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configurazione server di streaming</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configurazione porte</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Porta di ascolto RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Porta privata:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite superiore pool di porte:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite inferiore pool di porte:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configurazione canali</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Festività</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Selezione modello</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Cattura programmata</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Cattura su evento</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modello giornaliero</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Giorno lavorativo</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Modello allarme</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modello%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modifica modelli</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Il nome del modello non può essere vuoto.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Il nome del modello esiste già.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Il modello di programma è stato modificato: salvarlo ora?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Cambiare modello?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copia in</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>File istantanea anteprima</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Nessun permesso e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail inviata.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Esito dell&apos;invio e-mail sconosciuto (il server non ha risposto dopo il messaggio).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Tipo di utente:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ora di accesso:</translation>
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
        <translation>Rete</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Risorse di sistema insufficienti: tutte le anteprime verranno arrestate.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Copia configurazione flusso</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copia in:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Tutte le telecamere</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Nessun permesso di anteprima.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>Impostazioni UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Abilita UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Tipo di porta:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Porta HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Porta server:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Porta RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Stato porta:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>La porta HTTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>La porta del server va da 1 a 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>La porta RTSP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Tipo di porta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP esterno</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Porta esterna</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Stato porta</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Porta HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta server</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Porta RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>La porta HTTP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>La porta del server va da 1 a 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>La porta RTSP va da 1 a 65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Abilita festività</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Nome festività:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Per mese</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Per settimana</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Data inizio:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data fine:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Creare un super utente per l&apos;accesso.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tutti gli utenti</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Pannello di
controllo</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vista
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vista principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vista principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vista principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Mappa
elettronica</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vista mappa elettronica</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Ricerca
eventi</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Importa
telecamere</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Importazione telecamere</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Ricerca
registro locale</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Ricerca registro locale</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestione
utenti</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestione
dispositivi</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configurazione
telecamere</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configurazione telecamere</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Opzioni
di sistema</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Opzioni di sistema</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Eventi
allarme</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Eventi allarme</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestione
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestione NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Server di
streaming</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestione server di streaming</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video
wall</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowall</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Gestione
decoder</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestione decoder</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Gestione
schermi</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Gestione schermi</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Numero di telecamere gestite:</translation>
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
        <translation>Pannello di controllo</translation>
    </message>
</context>
</TS>
