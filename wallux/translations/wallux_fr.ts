<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Configuration du grand écran matriciel</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Configuration du grand écran du décodeur</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Ajouter un écran</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom&#xa0;:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne&#xa0;:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Configuration des entrées</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom&#xa0;:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le N° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Nom du périphérique / N° de série</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série du périphérique&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Paramètres du décodeur</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Configuration de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Gestion des écrans</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Avertissement</translation>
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
        <translation>Configuration du décodeur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type de périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Nombre de canaux&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Nombre d&apos;entrées d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Nombre de sorties d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Version de décodage&#xa0;:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Version du panneau&#xa0;:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Version matérielle&#xa0;:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informations du périphérique</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>N° du périphérique</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Type de carte réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Adresse IP du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtention auto</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC&#xa0;:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Paramètres des entrées d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Nom de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>État de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Activer les actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Paramètres du planning d&apos;alarme, 8 plages horaires max. par jour</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Mode de déclenchement de l&apos;alarme, déclenchement de l&apos;enregistrement, action PTZ liée.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Paramètres des sorties d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Sortie d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Temporisation&#xa0;:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>8 plages horaires d&apos;armement sont disponibles par jour&#xa0;; l&apos;alarme n&apos;est active que pendant ces plages.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Type d&apos;anomalie&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Mode de traitement de l&apos;alarme</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Mode de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Type principal&#xa0;:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Sous-type&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Paramètres RS-232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bits de données&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bits d&apos;arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité&#xa0;:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Contrôle de flux&#xa0;:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Mode de fonctionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Configuration du redémarrage</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Jour&#xa0;:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minute&#xa0;:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Mise à niveau à distance</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Fichier de mise à niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importer la configuration</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Mur d&apos;images</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Écran&#xa0;:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Contrôle d&apos;écran 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Écran matriciel 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Scène&#xa0;:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>disposition par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Obtenir les infos du décodeur</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom&#xa0;:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Résolution du décodeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Nom de la scène&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Nom de la scène&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom&#xa0;:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Format vidéo&#xa0;:</translation>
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
        <translation>Format d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Mettre à jour le logo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Position&#xa0;:</translation>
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
        <translation>Clignotement</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>Le décodeur n&apos;a aucun canal de décodage libre pour cette fenêtre.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Aucun canal de décodage</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Démarrer le décodage</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Arrêter le décodage</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage en séquence</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arrêter le décodage en séquence</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>État du décodeur</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Envoyer le logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Afficher le logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Masquer le logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Mettre la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Modifier les infos de l&apos;écran</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>effacer la configuration</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>État du décodage</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Nom du décodeur&#xa0;:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modifier le décodeur</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Supprimer le décodeur</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Configurer le décodeur</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Configuration de l&apos;écran</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Ajouter un écran</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modifier l&apos;écran</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Retirer l&apos;écran</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Échec du déplacement de la fenêtre</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Informations de l&apos;écran</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Le nombre de lignes doit être compris entre 1 et 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Le nombre de colonnes doit être compris entre 1 et 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Ajouter les infos de l&apos;écran</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Modifier les infos de l&apos;écran</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Le surnom ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Le N° de ligne doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Le N° de colonne doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;écrans est atteint.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l&apos;enregistrement des paramètres.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Le surnom ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Ce périphérique existe déjà.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le N° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Le nombre maximal de décodeurs est atteint.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Aucun droit de gestion des décodeurs.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>le N° de série du périphérique ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Échec de l&apos;ajout (échec de connexion)&#xa0;!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Le périphérique ajouté n&apos;est pas un décodeur&#xa0;!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>L&apos;adresse DNS ne peut pas être vide.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse DNS ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Ce décodeur existe déjà.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Le N° de série du décodeur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Échec de la modification&#xa0;!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Échec de la modification (échec de connexion)&#xa0;!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Périphérique en ligne</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>État du décodeur</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>used</source>
        <translation>utilisé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>264 propriétaire</translation>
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
        <translation>Flux d&apos;origine</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Type inconnu</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Type propriétaire</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Non paquetisé</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M semi-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M duplex intégral</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M semi-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M duplex intégral</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M duplex intégral</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NF</translation>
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
        <translation>Manuel</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Adresse IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Adresse physique</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Par type et heure</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Type principal</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Opérateur distant</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Opérateur local</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresse de l&apos;hôte distant</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impair</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Canal transparent</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Ouvrir le fichier de mise à niveau</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Fichiers de mise à niveau</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Afficher les informations du périphérique, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>dont le type de périphérique, le nombre de canaux, etc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configurer les paramètres généraux du périphérique </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(ex. nom du périphérique, numéro du périphérique, etc.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configurer les paramètres réseau </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(ex. adresse IP, port, etc.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configurer les paramètres des entrées/sorties d&apos;alarme </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(ex. actions déclenchées par alarme, planning d&apos;armement des entrées/sorties d&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie du périphérique.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configurer les autres paramètres. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illicite</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Échec de la lecture des paramètres.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de l&apos;enregistrement des paramètres, motif&#xa0;: ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Échec de l&apos;enregistrement du décodeur, motif&#xa0;: aucun droit.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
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
        <translation>Entrée d&apos;alarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Sortie d&apos;alarme </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalie </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Autre </translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Paramètres enregistrés. Ils prendront effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage&#xa0;!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Élément en erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Mise à niveau du périphérique en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous enregistrer les paramètres modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Modèle de jour</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Jour ouvré</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modèle%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Seules 8 plages horaires par jour sont conservées.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Actions de l&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Sortie d&apos;alarme analogique </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Sortie d&apos;alarme IP </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Début de détection de mouvement</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Fin de détection de mouvement</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Début de sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Fin de sabotage vidéo</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perte de signal</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Perte DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Défaut d&apos;enregistrement</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Liaison caméra IP déconnectée</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomalie d&apos;entrée vidéo</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Adresse IP de caméra IP en double</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Mise en marche</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Arrêt anormal</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Redémarrage local du périphérique</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Connexion locale</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Déconnexion locale</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Configuration locale</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lecture locale par fichier</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lecture locale par heure</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Démarrage local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Arrêt local de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Aperçu local</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Configuration locale de l&apos;heure</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Mise à niveau locale</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Exportation locale des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Formatage local du disque</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Exportation locale du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Importation locale du fichier de configuration</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Sauvegarde locale de fichiers</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Verrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Déverrouillage local des fichiers d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Effacement et déclenchement manuels locaux d&apos;alarme</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Ajout local de caméra IP</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Suppression locale de caméra IP</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Configuration locale de caméra IP</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Démarrage local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Arrêt local de la sauvegarde</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Heure de début de sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Heure de fin de sauvegarde locale</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Ajout local de disque réseau</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Suppression locale de disque réseau</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configuration locale de disque réseau</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Connexion à distance</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Déconnexion à distance</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Démarrage de l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Arrêt de l&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Établir le canal transparent</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Déconnecter le canal transparent</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Lecture des paramètres à distance</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Lecture de l&apos;état à distance</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Armement logiciel à distance</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Désarmement logiciel à distance</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Redémarrage à distance</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Début d&apos;interphonie</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Fin d&apos;interphonie</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à niveau à distance</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Lecture par fichier à distance</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Lecture par heure à distance</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Formatage du disque à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Arrêt à distance</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Verrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Déverrouillage de fichier à distance</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Exportation du fichier de configuration à distance</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Importation du fichier de configuration à distance</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Exportation des fichiers d&apos;enregistrement à distance</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Alarme manuelle à distance</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Ajout de caméra IP à distance</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Suppression de caméra IP à distance</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Configuration de caméra IP à distance</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Redémarrage de la bibliothèque intelligente</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Ajout de disque réseau à distance</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Suppression de disque réseau à distance</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configuration de disque réseau à distance</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informations disque</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informations SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Délai d&apos;enregistrement dépassé</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Connexion du périphérique au frontal (caméra IP, etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Déconnexion du périphérique du frontal (caméra IP, etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informations disque réseau</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informations RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;heure de début doit être antérieure à l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Aucun droit de recherche dans les journaux.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Échec de la mise à niveau du décodeur&#xa0;!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Aucun droit de mise à niveau du décodeur.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Mise à niveau réussie. Elle prendra effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à niveau&#xa0;!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Réseau coupé, état inconnu.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La langue du fichier de mise à niveau ne correspond pas.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Redémarrer le décodeur</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Voulez-vous vraiment redémarrer le décodeur&#xa0;?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Aucun droit de redémarrage du décodeur.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Réinitialiser le décodeur</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Aucun droit de restauration des paramètres d&apos;usine.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Échec de la restauration des paramètres d&apos;usine&#xa0;!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>Paramètres d&apos;usine restaurés.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Aucun droit de redémarrage du décodeur.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exporter le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Échec de l&apos;exportation du fichier de configuration distant&#xa0;!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Échec de la suppression du fichier de configuration distant&#xa0;!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Fichier de configuration distant exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importer le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Fichier de configuration distant importé&#xa0;! Le périphérique redémarre&#xa0;!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Fichier de configuration distant importé&#xa0;! Effectif après redémarrage</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du périphérique ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Le masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Le masque de sous-réseau est incorrect.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de l&apos;alarme ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Paramètres DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Paramètres utilisateur</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;utilisateurs est atteint.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Impossible de supprimer l&apos;administrateur.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Impossible de supprimer l&apos;utilisateur en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l&apos;enregistrement des paramètres.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Le nombre maximal de décodeurs est atteint.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Aucun droit de gestion des décodeurs.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Périphérique en ligne</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Ajouter un décodeur</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Supprimer le décodeur sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>La configuration à distance du décodeur n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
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
        <translation>Balayage auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Essuie-glace</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Appeler le préréglage</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Ajouter/modifier le préréglage</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Appeler la patrouille</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arrêter la patrouille</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Appeler le parcours</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Arrêter le parcours</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Démarrer l&apos;enregistrement du parcours</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Arrêter l&apos;enregistrement du parcours</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Préréglage </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Informations de l&apos;écran</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Cette sortie est déjà utilisée pour l&apos;assemblage d&apos;écrans.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>seule une sortie VGA0x ou HDMI0x peut exister.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>le décodeur est utilisé.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Le système de décodage de BNC1 est utilisé pour le grand écran, BNC2 ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>Le KX7730 ne prend en charge qu&apos;une sortie à la fois.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>échec du réglage des infos du décodeur.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Modifier les infos de sortie du décodeur</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Modifier les infos du décodeur</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Obtenir l&apos;état du décodeur</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Modifier les infos de résolution du décodeur</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Échec de l&apos;obtention des infos du décodeur</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Échec de l&apos;initialisation de la configuration des écrans</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;écrans est atteint.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;arrière-plan sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Échec de la suppression.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Le surnom ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Aucune erreur</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Copier la scène vers</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Scène enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Échec de l&apos;enregistrement de la scène&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Caméra (sans nom)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Envoyer le logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Ouvrir un fichier logo</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Position non disponible</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Échec de la mise à jour du logo, vérifiez le fichier&#xa0;!</translation>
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
        <translation>Démarrer le décodage</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Arrêter le décodage</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer la séquence</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Suspendre la séquence</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Utilisation en aperçu</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Utilisation en alarme</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Réinitialiser le contrôleur d&apos;écran</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Erreur de base de données.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Séquence sur %n caméra</numerusform>
            <numerusform>Séquence sur %n caméras</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Aucune caméra</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Décodage</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 canal %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Démarrer le décodage dynamique</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Arrêter le décodage dynamique</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Le décodeur n&apos;a pas démarré la séquence dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Démarrer le décodage en séquence</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Le décodeur n&apos;a pas suspendu la séquence dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Arrêter le décodage en séquence</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Division de la fenêtre de décodage</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>échec du réglage des infos du décodeur.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Échec du contrôle de l&apos;affichage&#xa0;!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Activer le son du décodage</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Couper le son du décodage</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>Le groupe n&apos;a aucune caméra pour la séquence.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Le canal zéro n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Aucune ressource associée à la sortie, veuillez réattribuer les ressources.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Échec de la connexion au décodeur.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Aucune couche de décodeur libre.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Échec de l&apos;ouverture de la fenêtre flottante</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Échec du démarrage du décodage dynamique.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Démarrer le décodage dynamique d&apos;alarme</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Tous les sous-écrans doivent être des écrans normaux&#xa0;!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Tous les sous-écrans doivent avoir des infos de sortie&#xa0;!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Tous les sous-écrans doivent avoir une seule division&#xa0;!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Seul BNC1 peut être assemblé à l&apos;écran parmi les sorties BNC&#xa0;!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Tous les sous-écrans doivent être sur un décodeur matriciel&#xa0;!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Tous les sous-écrans doivent être sur la même matrice&#xa0;!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 est utilisé, le sous-système de décodage de BNC1 ne peut pas servir de grand écran.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Tous les sous-écrans doivent être sur le même décodeur&#xa0;!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Mode non pris en charge&#xa0;! (Modes&#xa0;: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 ne peut pas assembler d&apos;écrans&#xa0;: seul un décodeur de la série d&apos;assemblage peut assembler ses sorties en grand écran.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Le décodeur ne peut pas assembler d&apos;écrans&#xa0;: seul un décodeur de la série d&apos;assemblage peut assembler ses sorties en grand écran.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Assembler les écrans</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Voulez-vous assembler les écrans&#xa0;?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Échec de l&apos;assemblage du grand écran</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>La sortie est affectée au décodage de canaux, veuillez reconfigurer la sortie</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Nombre de moniteurs insuffisant pour le grand écran.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Échec de l&apos;obtention des infos du décodeur</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;écran&#xa0;!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modifier l&apos;écran</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Échec de la modification des informations de l&apos;écran&#xa0;!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Échec du changement de scène&#xa0;!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Copier la scène vers</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Initialiser la scène</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Échec de l&apos;initialisation de la scène&#xa0;!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Scène initialisée&#xa0;!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Renommer la scène</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Échec du renommage de la scène&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Numéro de canal</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>État du décodage</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Type de décodage</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Type de paquet</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>Ips décodage</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>Ips affichage</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Charge CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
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
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Ce périphérique existe déjà.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Ces périphériques existent déjà.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Voulez-vous vraiment ajouter ce périphérique&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Voulez-vous vraiment ajouter ces périphériques&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Supprimer le grand écran matriciel</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Supprimer la fenêtre flottante matricielle</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Supprimer le grand écran du décodeur</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Position actuelle&#xa0;:</translation>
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
        <translation>Gestion des périphériques</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Périphériques en ligne</translation>
    </message>
</context>
</TS>
