<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Configurazione maxischermo a matrice</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Configurazione maxischermo del decoder</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Aggiungi schermo</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Configurazione ingressi</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Aggiungi decoder</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Dominio privato</translation>
    </message>
    <message>
        <source>Nickname:</source>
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
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Il numero di porta va da 1 a 65535.</translation>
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
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N. di serie dispositivo:</translation>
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
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametri decoder</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Configurazione schermo</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Gestione schermi</translation>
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
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Avviso</translation>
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
        <translation>Configurazione decoder</translation>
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
        <source>Exception</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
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
        <source>Version Information</source>
        <translation>Informazioni versione</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Versione decodifica:</translation>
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
        <source>HTTP Port:</source>
        <translation>Porta HTTP:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Impostazioni programma allarmi, max 8 fasce orarie al giorno</translation>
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
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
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
        <source>RS232 Settings</source>
        <translation>Impostazioni RS-232</translation>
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
        <source>Restart config</source>
        <translation>Configurazione riavvio</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Giorno:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minuto:</translation>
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
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Videowall</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Schermo:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Controllo schermo 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Schermo a matrice 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Scena:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>layout predefinito</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Info decoder</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Risoluzione decoder:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Nome scena:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Nome scena:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nome breve:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Formato video:</translation>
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
        <translation>Formato schermo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Aggiorna logo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Percorso file:</translation>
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
        <translation>Lampeggio</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>Il decoder non ha canali di decodifica liberi per questa finestra.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Nessun canale di decodifica</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Avvia decodifica</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arresta decodifica</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica in sequenza</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arresta decodifica in sequenza</translation>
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
        <source>Decoder Status</source>
        <translation>Stato decoder</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Mostra logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Nascondi logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Regolazione immagine</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Porta finestra in primo piano</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Modifica info schermo</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>cancella configurazione</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Stato decodifica</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Nome decoder:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Aggiungi decoder</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modifica decoder</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Elimina decoder</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Configura decoder</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Configurazione schermo</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Aggiungi schermo</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modifica schermo</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Rimuovi schermo</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nessun registro trovato!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Spostamento della finestra non riuscito</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Informazioni schermo</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Le righe vanno da 1 a 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Le colonne vanno da 1 a 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Aggiungi info schermo</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Modifica info schermo</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome breve non può essere vuoto.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome breve non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome breve esiste già.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Il numero di riga va da 1 a %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Il numero di colonna va da 1 a %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di schermi.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio delle impostazioni non riuscito.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Porta server:</translation>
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
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome breve non può contenere il simbolo (&apos;).</translation>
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
        <source>IP address cannot be empty.</source>
        <translation>L&apos;indirizzo IP non può essere vuoto.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo IP non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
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
        <source>Decoder number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di decoder.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Nessun permesso di gestione dei decoder.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>il numero di serie del dispositivo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Aggiunta non riuscita (accesso non riuscito)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Il dispositivo aggiunto non è un decoder!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>L&apos;indirizzo DNS non può essere vuoto.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;indirizzo DNS non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Questo decoder esiste già.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Il numero di serie del decoder non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Modifica non riuscita!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Modifica non riuscita (accesso non riuscito)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Dispositivo online</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Stato decoder</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>used</source>
        <translation>usato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>264 proprietario</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>H264 standard</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Flusso originale</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Tipo sconosciuto</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Tipo proprietario</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Non pacchettizzato</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Generale </translation>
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
        <source>Alarm In </source>
        <translation>Ingresso allarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Uscita allarme </translation>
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
        <source>Other </source>
        <translation>Altro </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>La porta del dispositivo va da 2000 a 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>La porta HTTP va da 1 a 65535.</translation>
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
        <source>User name</source>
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
        <source>Alarm Output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <source>ID</source>
        <translation>ID</translation>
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
        <source>Open Upgrade File</source>
        <translation>Apri file di aggiornamento</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>File di aggiornamento</translation>
    </message>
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
        <source>Configure network parameters </source>
        <translation>Configura i parametri di rete </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(es. indirizzo IP, porta, ecc.).</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Aggiungere, modificare ed eliminare utenti.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assegnare i permessi operativi a ciascun utente.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configura le azioni attivate per ciascun tipo di anomalia del dispositivo.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Cercare e visualizzare i registri.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configura gli altri parametri. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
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
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Rete interrotta</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflitto indirizzo IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accesso non autorizzato</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lettura dei parametri non riuscita.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Salvataggio non riuscito. Motivo: ID utente errato.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Salvataggio del decoder non riuscito. Motivo: nessun permesso.</translation>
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
        <source>Save successful.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Salvataggio non riuscito! Voce errata:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Aggiornamento del dispositivo in corso, attendere.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Salvare le impostazioni modificate?</translation>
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
        <source>Only 8 time frames per day are kept.</source>
        <translation>Si conservano solo 8 fasce orarie al giorno.</translation>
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
        <source>Alarm In Action Settings</source>
        <translation>Azioni ingresso allarme</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Uscita allarme analogica </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Uscita allarme IP </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Ingresso allarme</translation>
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
        <source>Signal Lost</source>
        <translation>Perdita segnale</translation>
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
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;ora di inizio deve precedere l&apos;ora di fine.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nessun permesso di ricerca nei registri.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aggiornamento del decoder non riuscito!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Nessun permesso di aggiornamento del decoder.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aggiornamento riuscito. Avrà effetto dopo il riavvio del dispositivo: riavviare ora?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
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
        <source>Reboot Decoder</source>
        <translation>Riavvia decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Riavviare il decoder?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Nessun permesso di riavvio del decoder.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Ripristina decoder</translation>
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
        <source>Resume factory default successful.</source>
        <translation>Impostazioni di fabbrica ripristinate.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Impostazioni di fabbrica ripristinate. Riavviare per applicare tutte le modifiche: riavviare ora?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Nessun permesso di riavvio del decoder.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>File di configurazione</translation>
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
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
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
        <source>Import Remote Config File</source>
        <translation>Importa file di configurazione remoto</translation>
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
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome del dispositivo non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Il numero di dispositivo va da 1 a 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Indirizzo IP non corretto.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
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
        <source>Default gateway is not correct.</source>
        <translation>Gateway predefinito non corretto.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome dell&apos;allarme non può contenere il simbolo (&apos;).</translation>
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
        <source>User Parameters</source>
        <translation>Parametri utente</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di utenti.</translation>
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
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Eliminare questo utente?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Salvataggio delle impostazioni non riuscito.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di decoder.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Nessun permesso di gestione dei decoder.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Aggiungi decoder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Dispositivo online</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Aggiungi decoder</translation>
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
        <source>Delete the selected decoder?</source>
        <translation>Eliminare il decoder selezionato?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>La configurazione remota del decoder non è disponibile.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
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
        <translation>Scansione auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Percorso</translation>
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
        <source>Patrol</source>
        <translation>Pattugliamento</translation>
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
        <source>Pattern</source>
        <translation>Percorso</translation>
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
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Informazioni schermo</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Questa uscita è già usata per l&apos;unione schermi.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>può esistere solo una uscita VGA0x o HDMI0x.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>il decoder è in uso.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Il sistema di decodifica di BNC1 è usato per il maxischermo, BNC2 non può essere usato</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>Il KX7730 supporta una sola uscita alla volta.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>impostazione delle info del decoder non riuscita.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Modifica info uscita decoder</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Modifica info decoder</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Stato decoder</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Modifica info risoluzione decoder</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Impossibile ottenere le info del decoder</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Inizializzazione della configurazione schermi non riuscita</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Raggiunto il numero massimo di schermi.</translation>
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
        <source>Are you sure you want to delete selected background?</source>
        <translation>Eliminare lo sfondo selezionato?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Eliminazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Il nome breve non può essere vuoto.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Il nome breve non può contenere il simbolo (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Questo nome breve esiste già.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Nessun errore</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Copia scena in</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Scena salvata!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Salvataggio della scena non riuscito!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Telecamera (senza nome)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Apri file logo</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>File immagine (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Posizione non disponibile</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Aggiornamento del logo non riuscito: verificare il file!</translation>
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
        <translation>Avvia decodifica</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Arresta decodifica</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Avvia sequenza</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Sospendi sequenza</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Uso in anteprima</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Uso in allarme</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Ripristina controller schermo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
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
        <source>Database error.</source>
        <translation>Errore del database.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Sequenza su %n telecamera</numerusform>
            <numerusform>Sequenza su %n telecamere</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Nessuna telecamera</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Connessione impossibile</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 canale %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Avvia decodifica dinamica</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Arresta decodifica dinamica</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Il decoder non ha avviato la sequenza in questa finestra.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Avvia decodifica in sequenza</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Il decoder non ha sospeso la sequenza in questa finestra.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arresta decodifica in sequenza</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Divisione finestra di decodifica</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>impostazione delle info del decoder non riuscita.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Controllo visualizzazione non riuscito!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Attiva audio decodifica</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Disattiva audio decodifica</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>Il gruppo non ha telecamere per la sequenza.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Il canale zero non è supportato.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Nessuna risorsa associata all&apos;uscita: riassegnare le risorse.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Accesso al decoder non riuscito.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Nessun livello di decoder libero.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Apertura della finestra mobile non riuscita</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Avvio della decodifica dinamica non riuscito.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Avvia decodifica dinamica allarme</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Tutti i sottoschermi devono essere schermi normali!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Tutti i sottoschermi devono avere le info di uscita!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Tutti i sottoschermi devono avere una sola divisione!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Tra le uscite BNC solo BNC1 può essere unita allo schermo!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Tutti i sottoschermi devono essere su un decoder a matrice!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Tutti i sottoschermi devono essere sulla stessa matrice!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 è in uso: il sottosistema di decodifica di BNC1 non può essere usato come maxischermo.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Tutti i sottoschermi devono essere sullo stesso decoder!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Modalità non supportata! (Modalità: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 non può unire schermi: solo un decoder della serie di unione unisce le proprie uscite in un maxischermo.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Il decoder non può unire schermi: solo un decoder della serie di unione unisce le proprie uscite in un maxischermo.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Unisci schermi</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Unire gli schermi?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Unione del maxischermo non riuscita</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>L&apos;uscita è assegnata alla decodifica di canali: riconfigurare l&apos;uscita</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Numero di monitor insufficiente per il maxischermo.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Impossibile ottenere le info del decoder</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Impossibile ottenere le informazioni dello schermo!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modifica schermo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Modifica delle informazioni dello schermo non riuscita!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Cambio scena non riuscito!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Copia scena in</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Inizializza scena</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Inizializzazione della scena non riuscita!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Scena inizializzata!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Rinomina scena</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Rinomina della scena non riuscita!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Numero canale</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Stato decodifica</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Tipo di decodifica</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Tipo di pacchetto</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>FPS decodifica</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>FPS visualizzazione</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carico CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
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
        <source>Serial No.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <source>This device already exist.</source>
        <translation>Questo dispositivo esiste già.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Questi dispositivi esistono già.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Aggiungere questo dispositivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Aggiungere questi dispositivi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Elimina maxischermo a matrice</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Elimina finestra mobile a matrice</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Elimina maxischermo del decoder</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Regolazione immagine</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Posizione attuale:</translation>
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
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Configurazione remota</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Dispositivi online</translation>
    </message>
</context>
</TS>
