<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Veuillez choisir un extrait.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Aucun droit de sauvegarde des fichiers d&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Ajouter un périphérique</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Domaine privé</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>Ajouter une caméra IP tierce</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Surnom&#xa0;:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Type de protocole&#xa0;:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
    </message>
    <message>
        <source>OrvaDDNS</source>
        <translation>OrvaDDNS</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS&#xa0;:</translation>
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
        <source>Device Name:</source>
        <translation>Nom du périphérique&#xa0;:</translation>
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
        <source>Factory Type:</source>
        <translation>Fabricant&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Nombre de canaux&#xa0;:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le N° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>N° de série du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importer dans le groupe</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Sans pré-enregistrement</translation>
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
        <translation>Illimité</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>La durée doit être comprise entre 0 et 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Enregistrement avancé</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Pré-enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Post-enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redondance&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Enregistrement audio&#xa0;:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Activer CABAC&#xa0;:</translation>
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
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vidéo &amp; audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>L&apos;intervalle d&apos;images I doit être compris entre 1 et 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Le débit max. doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max.&#xa0;:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>L&apos;intervalle d&apos;images I ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Le débit max. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personnalisé</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Résolution avancée</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Type de flux&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Type de débit&#xa0;:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max.&#xa0;:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbit/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Type d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Intervalle d&apos;images I&#xa0;:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Type d&apos;encodage vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexité d&apos;encodage vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Activer le saut d&apos;images</translation>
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
        <translation>L&apos;intervalle doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Le nombre doit être compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Capture avancée</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continu&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervalle&#xa0;:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Événement&#xa0;:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Nombre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>Le module mur d&apos;images n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un périphérique</translation>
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
        <source>Add succeed!</source>
        <translation>Ajout réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Échec de l&apos;ajout&#xa0;!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal de périphériques est atteint.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Périphériques en échec&#xa0;:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion au périphérique.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Le nombre maximal de caméras est déjà atteint.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Le N° de port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le N° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port du serveur&#xa0;:</translation>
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
        <source>Device Domain Name:</source>
        <translation>Nom de domaine du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS&#xa0;:</translation>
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
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Un canal de ce périphérique est en aperçu ou en enregistrement, veuillez l&apos;arrêter avant de continuer&#xa0;!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Le périphérique est en diffusion d&apos;interphonie, veuillez d&apos;abord l&apos;arrêter.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Périphériques dont l&apos;importation a échoué&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>ID du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Adresse DNS&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Ce NVR existe déjà.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>L&apos;identifiant du périphérique ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;identifiant du périphérique ne peut pas contenir le symbole suivant (&apos;).</translation>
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
        <source>Logging in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Le N° de port doit être compris entre 554 et 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Le surnom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Ce surnom existe déjà.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Cette IP existe déjà.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Échec de l&apos;ajout du serveur de streaming&#xa0;!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Échec de la modification du serveur de streaming&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Sortie d&apos;alarme analogique </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Sortie d&apos;alarme IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Activer l&apos;aperçu auto</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Effacer les infos</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Désactiver l&apos;aperçu auto</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Aucun droit d&apos;utilisation du mur d&apos;images.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;alarme&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Voulez-vous vraiment effacer les informations d&apos;événement&#xa0;?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Aucun périphérique armé : aucune alarme ne peut arriver. Armez-les dans Outils &gt; Armement des périphériques.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Effacer les infos</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Activer l&apos;aperçu auto</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Anomalie vidéo</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Anomalie périphérique</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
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
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Source de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Détail de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Contenu de l&apos;alarme</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Afficher sur le mur d&apos;images</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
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
        <translation>Décodeur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>déclenchée</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>terminée</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Aperçu d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Adresse de l&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Type d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Échec de la création rapide de la grappe.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Le périphérique crée rapidement la grappe...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Grappe créée rapidement avec succès.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Création rapide de la grappe anormale.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Création rapide de grappe</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Actions d&apos;alarme auxiliaire</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Formulaire d&apos;actions</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>règle</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Alerte sur moniteur</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Alarme sonore et visuelle sans fil</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Liste d&apos;actions</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Sortie d&apos;alarme analogique </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Espace libre (Mo)&#xa0;:</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Périphériques en ligne</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>Les outils de cette page ne font pas partie de cette version.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Échec du démarrage de la lecture&#xa0;!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Échec de la capture&#xa0;!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Sélectionner un fichier vidéo</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Le fichier vidéo ne prend pas en charge l&apos;audio.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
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
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Fenêtre de lecture</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>heure/heure</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Paramètres Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Activer Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Nom convivial&#xa0;:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Le nom convivial ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Aucun droit de diffusion.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Échec du démarrage de la diffusion&#xa0;!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Démarrer la diffusion</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Diffusion démarrée.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Diffusion arrêtée.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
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
        <translation>Contrôle auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Suivi auto</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Une touche</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Extérieur auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Auto lampe au sodium</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Suivi auto</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Iris auto</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Iris manuel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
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
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Gauche-droite</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Haut-bas</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Sortie BNC</translation>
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
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Le temps d&apos;exposition saisi est incorrect.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Paramètres enregistrés&#xa0;!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Anomalie réseau, %1 n&apos;a pas pu obtenir le jeu de capacités. Code d&apos;erreur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Par défaut.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Paramètres modifiés, voulez-vous les enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Paramètres CCD</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Filtre jour/nuit</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Réduction numérique du bruit</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Contre-jour</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté&#xa0;:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Mode de balance des blancs&#xa0;:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Gain R de balance des blancs&#xa0;:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Gain B de balance des blancs&#xa0;:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Mode d&apos;exposition&#xa0;:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Temps d&apos;exposition&#xa0;:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Mode iris&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Niveau d&apos;iris auto&#xa0;:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Mode WDR&#xa0;:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Niveau WDR 1&#xa0;:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Niveau WDR 2&#xa0;:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Contraste WDR&#xa0;:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Mode filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Jour -&gt; Nuit&#xa0;:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Nuit -&gt; Jour&#xa0;:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Temps de filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Correction gamma&#xa0;:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Niveau de correction&#xa0;:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Réduction numérique du bruit&#xa0;:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Niveau DNR&#xa0;:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Niveau DNR spatial&#xa0;:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Niveau DNR temporel&#xa0;:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Mode contre-jour&#xa0;:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Niveau de contre-jour&#xa0;:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Fréquence secteur&#xa0;:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Miroir&#xa0;:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Zoom numérique&#xa0;:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Détection des pixels morts&#xa0;:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ&#xa0;:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Sortie locale&#xa0;:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Encodage ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Transition de mode&#xa0;:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Mode de scène&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Importation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Le nombre maximal de caméras est déjà atteint.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Canaux en échec&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Caméra01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Afficher l&apos;historique des alarmes</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Calendrier et heure</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Sélection rapide</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Cette opération va arrêter tous les aperçus en séquence, voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Vue principale&#xa0;: vue en direct et lecture&#xa0;; opérations vidéo </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(ex. capture d&apos;image, enregistrement, contrôle PTZ, etc.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Vue carte électronique&#xa0;: gérer et afficher les cartes électroniques et les points actifs&#xa0;; opérations sur la carte </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(ex. zoom avant/arrière sur la carte, affichage des points actifs, des alarmes, etc.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Recherche d&apos;événements&#xa0;: rechercher et lire les enregistrements d&apos;événements&#xa0;; opérations de lecture.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Lecture&#xa0;: rechercher et lire les enregistrements distants&#xa0;; opérations de lecture.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Vue mur d&apos;images&#xa0;: configurer et utiliser le mur d&apos;images.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Import de caméras&#xa0;: ajouter, modifier et supprimer des groupes&#xa0;; importer/exporter des caméras.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Recherche dans le journal local&#xa0;: rechercher, afficher et sauvegarder les journaux locaux (alarmes, opérations, système).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gestion des utilisateurs&#xa0;: ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Gestion des DVR&#xa0;: ajouter, modifier et supprimer les périphériques d&apos;encodage&#xa0;; configurer les paramètres </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(ex. réseau, entrées/sorties d&apos;alarme, disque dur, etc.) du périphérique ajouté.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Gestion des NVR&#xa0;: ajouter, modifier et supprimer les serveurs de stockage&#xa0;; configurer les paramètres </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(ex. planning d&apos;enregistrement, réseau, disque dur, etc.) du serveur de stockage ajouté.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Serveur de streaming&#xa0;: ajouter, modifier et supprimer les serveurs de streaming&#xa0;; configurer les paramètres </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(ex. port RTSP, limites haute/basse des ports, etc.) du serveur de streaming ajouté.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Décodeur matériel&#xa0;: ajouter, modifier et supprimer les décodeurs&#xa0;; configurer les paramètres </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(ex. réseau, entrées/sorties d&apos;alarme, anomalies, etc.) du décodeur ajouté.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Configuration caméra&#xa0;: configurer les paramètres de la caméra </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(ex. qualité d&apos;image, planning d&apos;enregistrement, détection de mouvement, etc.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Configurer les paramètres généraux </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(ex. chemin d&apos;enregistrement des fichiers, son d&apos;alarme, e-mail, etc.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Gestion des écrans&#xa0;: ajouter, modifier et supprimer des écrans&#xa0;; configurer les paramètres</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(ex. nombre de lignes ou de colonnes de l&apos;écran, etc.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Non initialisé</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Échec de la création de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Grappe créée avec succès.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Créer une grappe</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Créer une grappe</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Type d&apos;initialisation&#xa0;:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique&#xa0;:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Capacité de la grappe (Go)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacité (Go)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Alloué</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Non alloué</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>La capacité ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Échec de la création du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Disque virtuel créé avec succès.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Supprimer le disque virtuel</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>La suppression du disque virtuel entraînera la perte de toutes ses données, voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Échec de la suppression du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disque virtuel supprimé avec succès.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Échec de l&apos;obtention des informations d&apos;allocation de capacité de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Créer un disque virtuel</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Créer un disque virtuel</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Nom du disque virtuel&#xa0;:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capacité (Go)&#xa0;:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Type d&apos;initialisation&#xa0;:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: impossible d&apos;accéder au fichier. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: impossible d&apos;accéder au dossier. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: le fichier de base de données n&apos;existe pas. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: les fichiers de base de données n&apos;ont pas été traités. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Échec de l&apos;exportation de la base de données&#xa0;: échec de la compression des fichiers. Code d&apos;erreur&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Aucune base de données importée. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Paramètres non valides&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: échec de la compression des fichiers. Code d&apos;erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Base de données non reconnue&#xa0;: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Aucun fichier ne peut être importé.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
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
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>L&apos;adresse du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse du serveur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Le nom du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du serveur ne peut pas contenir le symbole suivant (&apos;).</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Le nom de domaine ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de domaine ne peut pas contenir le symbole suivant (&apos;).</translation>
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
        <translation>Patienter</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Display device information, </source>
        <translation>Afficher les informations du périphérique, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configurer les paramètres généraux du périphérique </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Configurer les paramètres des canaux d&apos;un périphérique </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Mode PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Mode boîtier d&apos;alarme</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Défaut disque</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illicite</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Échec de la lecture des paramètres.</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Envoi&#xa0;: %1 kbit/s</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Réception&#xa0;: %1 kbit/s</translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Le port du périphérique doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Configurer les paramètres GAB.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Analyse de paquets</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analyse des informations de transaction</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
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
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>Configurer les paramètres des entrées/sorties d&apos;alarme </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(ex. actions déclenchées par alarme, planning d&apos;armement des entrées/sorties d&apos;alarme, etc.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Actions de l&apos;entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Seules 8 plages horaires par jour sont conservées.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Alarme sans fil %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Actions de l&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Actions de l&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Actions de l&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(ex. activer/désactiver une caméra analogique, ajouter/modifier/supprimer une caméra IP, etc.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux est atteint.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Paramètres de la caméra IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer le canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Voulez-vous vraiment supprimer le canal&#xa0;?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Le canal est hors ligne.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Configuration réseau de la caméra IP</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Configuration du mot de passe de la caméra IP</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Paramètres enregistrés. Le périphérique redémarre...</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Gestion des protocoles personnalisés</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Élément en erreur&#xa0;:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Mot de passe caméra IP </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Réseau caméra IP </translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard de sortie vidéo incompatible</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalie de signal vidéo</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Anomalie d&apos;enregistrement | capture</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalie de grappe</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution d&apos;entrée/d&apos;enregistrement incompatible</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie du périphérique.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarme | Mouvement</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarme &amp; mouvement</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Capture continue</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Rechercher et afficher les fichiers d&apos;enregistrement d&apos;un périphérique.</translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Aucun droit de recherche de fichiers.</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Échec de la recherche de fichiers distants&#xa0;!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Aucun fichier trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>20 fichiers au maximum peuvent être sélectionnés.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Veuillez sélectionner au moins un fichier.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>50 fichiers au maximum peuvent être sélectionnés.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Aucun fichier journal à sauvegarder.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Échec de la recherche de captures distantes&#xa0;!</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS principal</translation>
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
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(ex. nom du périphérique, numéro du périphérique, etc.).</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>État normal</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normal et extensible</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Aucun disque trouvé </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Erreur d&apos;hibernation</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatage du disque </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lecture-écriture</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Disque redondant</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Disque en lecture seule</translation>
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
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>N° de disque</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacité (Mo)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Espace libre (Mo)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N° de groupe de disques</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configurer les paramètres des disques durs.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Paramètres des disques réseau</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Paramètres des groupes de disques</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Paramètres du saut d&apos;images</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;adaptateur RAID&#xa0;!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Paramètres des grappes</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>L&apos;accès aux paramètres des grappes réinitialisera les paramètres des disques, voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Paramètres des quotas</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Utilisation eSATA et miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Paramètres des attributs du disque</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attribut du groupe de disques</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Saut d&apos;images</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Commutation RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>La commutation RAID prendra effet après le redémarrage du périphérique et la fenêtre de configuration sera fermée. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Échec de l&apos;enregistrement des informations RAID&#xa0;!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Échec de la suppression des disques non valides.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Disques non valides supprimés avec succès.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Veuillez sélectionner au moins un disque.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formater le disque</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Voulez-vous vraiment formater le disque sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Échec du formatage du disque&#xa0;!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatage terminé</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>Disque formaté avec succès. Cela prendra effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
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
        <source>HDD formatting succeed.</source>
        <translation>Disque formaté avec succès.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Échec du formatage du disque&#xa0;!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Aucun droit de formatage du disque.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disque dur </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Paramètres des jours fériés.</translation>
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
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Aucun droit de recherche dans les journaux.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>Le chemin du fichier de mise à niveau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Le chemin du fichier est trop long.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à niveau&#xa0;!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Mise à niveau réussie. Elle prendra effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Ce fichier n&apos;est pas un firmware pour ce périphérique&#xa0;; le firmware actuel est conservé.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Échec de réception des données du périphérique ou autre erreur inconnue.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>La langue du fichier de mise à niveau ne correspond pas.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Le périphérique redémarre. Réessayez lorsqu&apos;il sera de nouveau disponible.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configuration de la télécommande</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Voulez-vous vraiment redémarrer le périphérique&#xa0;?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Aucun droit de redémarrage du périphérique.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Échec du redémarrage.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Réinitialiser le périphérique</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importer le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Échec de l&apos;importation du fichier de configuration distant&#xa0;!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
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
        <source>Export Remote Config File</source>
        <translation>Exporter le fichier de configuration distant</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Échec de l&apos;exportation du fichier de configuration distant&#xa0;!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Échec de la suppression du fichier de configuration distant&#xa0;!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Fichier de configuration distant exporté avec succès&#xa0;!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>Le MTU doit être compris entre 500 et 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Le port RTSP doit être compris entre 1024 et 65535 ou égal à 554.</translation>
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
        <source>NTP Settings</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Paramètres FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Paramètres SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Paramètres UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Paramètres PPPoE</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Paramètres Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Paramètres QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Paramètres SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Paramètres HTTPS</translation>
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
        <translation>Configurer les autres paramètres. </translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de l&apos;enregistrement des paramètres, motif&#xa0;: ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Échec de l&apos;enregistrement des paramètres, motif&#xa0;: aucun droit.</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>La passerelle par défaut ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>L&apos;adresse de multidiffusion est incorrecte.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Le port RTSP doit être 554 ou compris entre 1024 et 65535.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Le mois de début et de fin de l&apos;heure d&apos;été est identique. Échec de l&apos;opération.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Paramètres de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Synchrone </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Mode de sortie du menu </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canaux </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestion des protocoles personnalisés</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Réseau </translation>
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
        <translation>Heure d&apos;été </translation>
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
        <translation>Saut d&apos;images disque</translation>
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
        <translation>Entrée d&apos;alarme </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Sortie d&apos;alarme </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>Disque dur </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Configuration eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Mode de stockage </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Groupe de disques </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Quota </translation>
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
        <source>Holiday </source>
        <translation>Jour férié </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Canal zéro</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>GAB </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Paramètres de mise à l&apos;échelle non pris en charge par le périphérique</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Paramètres enregistrés. Ils prendront effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Les paramètres prendront effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Mise à niveau du périphérique en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Voulez-vous quitter sans enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous enregistrer les paramètres modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>dont le type de périphérique, le nombre de canaux, le nombre de disques, etc.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>agrégation&#xa0;:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1&#xa0;:</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Utilisation des ressources réseau.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbit/s</translation>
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
        <source>User Privilege</source>
        <translation>Droits utilisateur</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur&#xa0;?</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Pas de commutation</translation>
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
        <translation>Paramètres du canal zéro.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Paramètres de séquence des canaux</translation>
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
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>Début d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fin d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Début d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fin d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Début d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fin d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Début d&apos;alarme intelligente</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Fin d&apos;alarme intelligente</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Début d&apos;alarme de canal IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fin d&apos;alarme de canal IP</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Perte de signal</translation>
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
        <source>Capture Error</source>
        <translation>Erreur de capture</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>Réglage local de la reconstruction auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configuration locale du disque de secours</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Création locale de grappe</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Suppression locale de grappe</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migration locale de grappe</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Reconstruction locale de grappe</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configuration rapide locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Création locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Suppression locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Réparation locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Extension locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Mise à niveau locale de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Opération locale&#xa0;: restauration du mot de passe</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Opération locale&#xa0;: exportation de fichier image</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Opération locale&#xa0;: démarrage de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Opération locale&#xa0;: arrêt de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Opération locale&#xa0;: gestion des étiquettes</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>Réglage de la reconstruction auto à distance</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configuration du disque de secours à distance</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Création de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Suppression de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migration de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Reconstruction de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configuration rapide à distance</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Création de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Suppression de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Réparation de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extension de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Mise à niveau de l&apos;adaptateur RAID à distance</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Opération à distance&#xa0;: exportation de fichier image</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Opération à distance&#xa0;: démarrage de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Opération à distance&#xa0;: arrêt de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Opération à distance&#xa0;: gestion des étiquettes</translation>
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
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Suppression des fichiers image expirés</translation>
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
        <source>No remote config privilege.</source>
        <translation>Aucun droit de configuration à distance.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Paramètres du périphérique</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Annuler la mise à niveau ? Le périphérique conserve le micrologiciel qu&apos;il exécute.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Mise à niveau annulée.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Sauvegarde du journal du périphérique</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Liste des disques&#xa0;:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Espace libre&#xa0;: 1000 Mo</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Échec de l&apos;obtention des informations sur les disques de sauvegarde disponibles&#xa0;!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomalie lors de la sauvegarde des fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Espace insuffisant, l&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Le périphérique de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Le périphérique n&apos;a pas de journal</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Échec de la sauvegarde des fichiers&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Connexion...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Échec de l&apos;ajout&#xa0;!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de ce périphérique est en aperçu ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer le périphérique sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Paramètres du périphérique</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion au périphérique.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Périphériques en ligne</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>État d&apos;armement</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement des périphériques</translation>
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
        <translation>Décodeur</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Désarmé</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Échec de l&apos;obtention des informations du périphérique.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Capacité totale des disques (Go)&#xa0;:</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Espace libre total (Go)&#xa0;:</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Échec de l&apos;obtention des informations de capacité des disques.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>agrégation&#xa0;:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1&#xa0;:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2&#xa0;:</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Envoi&#xa0;: %1 kbit/s</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Réception&#xa0;: %1 kbit/s</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>La capacité max. d&apos;enregistrement &amp; d&apos;images de tous les canaux dépasse la capacité totale des disques.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Quota disque</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Espace total&#xa0;:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quota d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quota d&apos;images&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Captures locales</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Veuillez choisir une image.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La taille des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Échec de la suppression du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Taille (Ko)&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Certains fichiers existent déjà, voulez-vous les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Échec de l&apos;enregistrement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Extraits locaux</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>La taille des fichiers doit être inférieure à 5 Mo.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>extrait</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Échec de la suppression du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Taille (Mo)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Caméra associée</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Nom du point actif</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Couleur du point actif</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Nom du point actif&#xa0;:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Caméra associée&#xa0;:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Couleur du point actif&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Informations de la carte</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Le chemin du fichier est trop long.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Échec du chargement du fichier de carte.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Carte associée</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Nom de la zone active</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Couleur de la zone active</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Nom de la zone active&#xa0;:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Carte associée&#xa0;:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Couleur de la zone active&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Chemin de la carte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphonie</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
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
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalie d&apos;interphonie.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Séparez plusieurs mots-clés par des espaces.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Rechercher un point actif...</translation>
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
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Les points actifs et zones actives de cette carte seront supprimés. Voulez-vous vraiment supprimer cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Aucune caméra.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Aucune caméra, ou toutes les caméras sont déjà liées à des points actifs.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Voulez-vous vraiment supprimer ce point actif&#xa0;?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Aucune carte.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Aucune carte, ou toutes les cartes sont déjà liées à des zones actives.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Voulez-vous vraiment supprimer les zones actives&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>Carte électronique</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Taille optimale</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Le fichier de carte est introuvable.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Modifier la carte électronique</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Retirer la carte électronique</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Retirer la caméra</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Retirer la zone active</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Retour à la carte parente</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Échec du test e-mail&#xa0;! Vérifiez les paramètres et l&apos;état du réseau.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Type d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Le port SMTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Destinataire01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Destinataire02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Destinataire03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Le SMTP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>La plage ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Anomalie réseau.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Adresse non valide.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Périphérique </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation>&#xa0;: synchronisation de l&apos;heure réussie.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation>&#xa0;: échec de la synchronisation de l&apos;heure.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Aucun canal n&apos;est disponible.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Aucun canal n&apos;a le droit de lecture à distance.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Changer de canal</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sélectionner un canal</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Aucun droit de capture à distance.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Capture à distance</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement à distance.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Canal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalie réseau pendant la lecture à la demande, lecture interrompue.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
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
        <source>get stream timeout.</source>
        <translation>délai d&apos;obtention du flux dépassé.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Le canal zéro ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Voulez-vous arrêter la lecture et continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche des enregistrements distants</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Aucun fichier trouvé.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>E/S&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Image par image avant</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Patienter</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Veuillez sélectionner le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Exporter des images</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Taille totale&#xa0;:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Progression (%1%)&#xa0;:</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Exportation d&apos;images réussie&#xa0;: (%1), échec&#xa0;: (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Le port FTP doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Le serveur FTP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Le mot de passe contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Le port FTP doit être compris entre 0 et 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Effacer le texte</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Ce nom de groupe existe déjà.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Lancement de l&apos;assistant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Bienvenue dans l&apos;assistant d&apos;ajout de caméras de surveillance Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Cet assistant vous aide à ajouter dans Vexmira les caméras de surveillance nécessaires à son bon fonctionnement.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Caméra ajoutée avec succès&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Saut d&apos;images disque</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Enregistrement ordinaire&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Enregistrement avec saut d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Groupe de disques </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>Paramètres HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Activer HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Certificat auto-signé</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Certificat auto-signé&#xa0;:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nom du sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Demande de certificat</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Demande de certificat&#xa0;:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Installer le certificat signé&#xa0;:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Le port doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Certificat signé</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Certificat (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Aucun certificat signé n&apos;est installé.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Installé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Choisissez d&apos;abord le fichier du certificat signé.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Le fichier du certificat ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Le fichier n&apos;est pas un certificat.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Échec de l&apos;installation du certificat.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Le certificat est installé.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Échec de la lecture du certificat.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Certificat (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Échec de l&apos;enregistrement du certificat.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Le certificat est enregistré.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Le nom du sujet ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Le nom du sujet est trop long.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Modifier le jour férié</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Le nom du jour férié ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du jour férié ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Le nom du jour férié est trop long.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Première semaine </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Deuxième semaine </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Troisième semaine </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Quatrième semaine </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Dernière semaine </translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Nom du jour férié</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Zone active</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Aller à la carte</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>L&apos;IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Les numéros de port doivent être compris entre 2000 et 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Protocole personnalisé</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Protocole personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nom du protocole&#xa0;:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Paramètres du flux principal&#xa0;:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Type de protocole&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Type de transfert&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Chemin de la ressource&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Paramètres du flux secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Activer le flux secondaire</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Personnalisé </translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Protocole personnalisé </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Le nom du protocole ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Le port du flux principal doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Le port du flux secondaire doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Ce nom de protocole existe déjà.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Serveur IP</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Aucun canal IP libre.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>L&apos;adresse ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom de domaine ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>Le N° de canal ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le N° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Le nom du périphérique et le numéro de série ne peuvent pas être tous deux vides.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Le nom du périphérique ne peut pas être vide.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Aucune entrée de périphérique IP libre.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Le mot de passe ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>L&apos;ancien mot de passe saisi ne correspond pas.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>Le mot de passe ne peut pas dépasser 16 octets.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>Configuration caméra IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nom du canal IP&#xa0;:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>Mot de passe caméra IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Mot de passe utilisateur</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Nom du canal IP&#xa0;:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Aucun droit d&apos;ajout de groupe.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Le nombre maximal de groupes est atteint.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Échec de la création du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Aucun droit de modification de groupe.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Aucun droit de modification de flux.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Aucun droit de suppression de flux.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Cette caméra est en aperçu ou en lecture. Voulez-vous vraiment la supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Aucun droit de suppression de groupe.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Une caméra de ce groupe est en aperçu ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Aucun droit d&apos;utilisation des flux.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Une caméra de ce groupe est en aperçu ou en lecture.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Échec du déplacement des caméras&#xa0;!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Ce groupe contient déjà le nombre maximal de caméras.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Caméras en échec&#xa0;:</translation>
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
        <source>Update Camera Name</source>
        <translation>Renommer la caméra</translation>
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
        <source>Update camera name failed!</source>
        <translation>Échec du renommage de la caméra&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal de périphériques est atteint.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Ajouter un DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Veuillez sélectionner un groupe.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Veuillez sélectionner un seul groupe.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Aucun droit d&apos;ajout de groupe.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Veuillez sélectionner une caméra.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Une caméra de ce groupe est en aperçu. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Les canaux sélectionnés existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Ce groupe est en aperçu en séquence. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;importation&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion au périphérique.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Tous les canaux de ce périphérique existent déjà dans le groupe.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Aucun droit de modification de périphérique.</translation>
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
        <source>No remove device privilege.</source>
        <translation>Aucun droit de suppression de périphérique.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Un canal de ce périphérique est en aperçu ou en lecture. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Voulez-vous vraiment supprimer le périphérique sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Importer des flux</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner un périphérique</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un périphérique</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Importer la sélection</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Le clavier est actuellement en mode commutation de fenêtre.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Le clavier est actuellement en mode contrôle PTZ.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Le joystick est actuellement en mode commutation de fenêtre.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Le joystick est actuellement en mode contrôle PTZ.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Heure de l&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Nom de l&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Le nom de l&apos;étiquette ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal&#xa0;:</translation>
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
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;heure de début doit être antérieure à l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>La recherche dans les journaux est limitée à une période d&apos;un mois.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Recherche dans le journal local</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Seules les 100000 premières entrées sont affichées. Affinez la recherche.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Aucun journal à sauvegarder.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Sauvegarde du journal local</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Échec de l&apos;ouverture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Journal local</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Type de journal&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sous-type&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Séparez les mots-clés par des espaces.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Sauvegarder le journal</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Sélectionner le fichier de sauvegarde du journal</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque plein</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarme disque non formaté</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarme erreur lecture/écriture disque</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme standard vidéo incompatible</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illicite</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarme erreur de signal vidéo</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarme résolution d&apos;entrée/d&apos;enregistrement incompatible</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarme franchissement de zone</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarme entrée de zone</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarme sortie de zone</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarme intrusion</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarme maraudage</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarme objet abandonné</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarme stationnement</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarme mouvement rapide</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarme attroupement</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Gestion des périphériques</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Aperçu réseau</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphonie</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Réglage des paramètres des canaux</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Fichier de capture d&apos;aperçu</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lecture locale</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Sauvegarde de fichiers locaux</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Réglage des paramètres du périphérique</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Recherche dans les journaux</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Sauvegarde des journaux</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Gestion des cartes électroniques</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Réglage des paramètres locaux</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement des périphériques</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Journal d&apos;alarmes</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Journal d&apos;opérations</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Journal système</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Cette opération va arrêter l&apos;aperçu, voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Arrêter la séquence</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer la séquence</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Cette opération va arrêter la séquence du groupe actuel, voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Ce groupe est en aperçu en séquence. Voulez-vous vraiment l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Échec du démarrage de l&apos;interphonie.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du flux.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée avec succès.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Échec de la recherche&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement des étiquettes.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Aucun droit d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Voulez-vous configurer l&apos;e-mail&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Démarrer l&apos;affichage</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Démarrer la séquence</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (moins de 5 Mo)</translation>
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
        <translation>Aucun droit de fermeture du logiciel.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Extraits locaux</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Captures</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphonie</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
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
        <source>All Main Stream</source>
        <translation>Tout en flux principal</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Tout en flux secondaire</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arrêter l&apos;interphonie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Ils prendront effet après reconnexion.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Réglage réussi, il prendra effet après reconnexion.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n caméra ignorée faute de droit.</numerusform>
            <numerusform>%n caméras ignorées faute de droit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Échec de la migration de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrer la grappe</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Migrer la grappe</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disque de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique&#xa0;:</translation>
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
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Veuillez saisir le chemin du fichier.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Ce NFS existe déjà.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Veuillez saisir l&apos;adresse IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Le chemin du fichier ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Un seul IP SAN est pris en charge.</translation>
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
        <translation>(GMT-11:00) Îles Midway, Samoa</translation>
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
        <translation>(GMT-08:00) Heure du Pacifique (É.-U. &amp; Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Heure des Rocheuses (É.-U. &amp; Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Heure du Centre (É.-U. &amp; Canada), Mexico</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Heure de l&apos;Est (É.-U. &amp; Canada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Heure de l&apos;Atlantique (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Terre-Neuve</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, îles Malouines</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Atlantique centre, île de l&apos;Ascension, Sainte-Hélène</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Açores, îles du Cap-Vert</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Édimbourg, Londres</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbonne</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlin, Bruxelles, Madrid, Paris, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Le Caire, Helsinki, Kaliningrad, Afrique du Sud</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Riyad, Moscou, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Téhéran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abou Dabi, Bakou, Mascate, Tbilissi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kaboul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Iekaterinbourg, Islamabad, Karachi, Tachkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Katmandou</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dacca, Novossibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoun</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoï, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Pékin, Hong Kong, Perth, Singapour, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Séoul, Tokyo, Iakoutsk</translation>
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
        <translation>(GMT+11:00) Magadan, Nouvelle-Calédonie, îles Salomon</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fidji, îles Marshall</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Le port NTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervalle de synchronisation NTP doit être compris entre 1 et 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Le nom du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom du serveur ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Le port ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>L&apos;intervalle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>L&apos;intervalle de synchronisation doit être compris entre 1 et 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux numériques est atteint.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Informations du canal</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>Configurer les paramètres des canaux d&apos;un périphérique </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(ex. ajouter/supprimer une caméra IP, etc.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configurer le planning d&apos;enregistrement.</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Ajouter, modifier et supprimer des utilisateurs.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Attribuer des droits d&apos;utilisation à chaque utilisateur.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Configurer les paramètres des disques durs.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configurer les actions déclenchées par chaque type d&apos;anomalie du périphérique.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Rechercher les fichiers d&apos;enregistrement d&apos;un périphérique.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Rechercher et afficher les journaux.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Échec de la lecture des paramètres.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Le nombre maximal de canaux numériques est atteint.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer le canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Voulez-vous vraiment supprimer le canal&#xa0;?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe&#xa0;:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Nom de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Aucun groupe contenant cette caméra n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Groupes contenant cette caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illicite</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Aucun droit de recherche de fichiers.</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Échec de la recherche de fichiers distants&#xa0;!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Aucun fichier trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>État normal</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>État SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Incompatible</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
        <source>HDD No.</source>
        <translation>N° de disque</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capacité (Mo)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Espace libre (Mo)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Veuillez sélectionner au moins un disque.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Formater le disque</translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>Les données d&apos;origine du disque ne seront pas supprimées. Voulez-vous vraiment formater le disque sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Échec du formatage du disque&#xa0;!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatage terminé</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Disque formaté avec succès, le NVR doit être redémarré. Voulez-vous le redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage&#xa0;!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Aucun droit de formatage du disque.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Disque dur </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Formatage du disque </translation>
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
        <source>No query log privilege.</source>
        <translation>Aucun droit de recherche dans les journaux.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Aucun journal trouvé&#xa0;!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>Paramètres utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur&#xa0;?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Échec de l&apos;enregistrement des paramètres, motif&#xa0;: ID utilisateur erroné.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Motif&#xa0;: aucun droit.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Le N° de périphérique doit être compris entre 1 et 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>La passerelle par défaut ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Paramètres enregistrés. Ils prendront effet après le redémarrage du périphérique, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Aucun droit de redémarrage du NVR.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Général </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Canaux </translation>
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
        <source>User </source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomalie </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Élément en erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Voulez-vous vraiment redémarrer le NVR&#xa0;?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Réinitialiser le NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Aucun droit de restauration des paramètres d&apos;usine&#xa0;!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Échec de la restauration des paramètres d&apos;usine&#xa0;!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Paramètres d&apos;usine restaurés. Redémarrez pour appliquer toutes les modifications, redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Voulez-vous enregistrer les paramètres modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Seules 8 plages horaires par jour sont conservées.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Voulez-vous vraiment supprimer le NVR sélectionné&#xa0;?</translation>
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
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Paramètres du NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Le port de l&apos;hôte d&apos;alarme doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>L&apos;adresse du serveur DNS1 est incorrecte.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>L&apos;adresse du serveur DNS2 est incorrecte.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>L&apos;adresse IP de l&apos;hôte d&apos;alarme est incorrecte.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>L&apos;adresse du serveur DNS1 contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>L&apos;adresse du serveur DNS2 contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP de l&apos;hôte d&apos;alarme contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>L&apos;adresse du serveur DNS2 est incorrecte.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Périphérique en ligne</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Durée de patrouille&#xa0;:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Vitesse de patrouille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Parcours</translation>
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
        <translation>Positionnement 3D</translation>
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
        <source>One-Touch Focus</source>
        <translation>Mise au point une touche</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Initialisation de l&apos;objectif</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Échec de la mise au point une touche.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Échec de la réinitialisation de l&apos;objectif.</translation>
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
        <source>Preset </source>
        <translation>Préréglage </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parcours</translation>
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
        <source>Call Patrol</source>
        <translation>Appeler la patrouille</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Arrêter la patrouille</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modifier le point de patrouille</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Modifier le préréglage</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Ce nom de préréglage existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Échec de la suppression du préréglage&#xa0;: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Préréglage supprimé.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Veuillez arrêter l&apos;enregistrement du parcours&#xa0;!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>La durée de patrouille doit être comprise entre 1 et 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>La vitesse de patrouille doit être comprise entre 1 et 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Ajouter un point de patrouille</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>La durée ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>La vitesse ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>échec du contrôle PTZ.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>La position doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le nombre de chiffres hexadécimaux doit être pair, veuillez ressaisir.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Veuillez saisir un chiffre hexadécimal valide.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La position ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Réglage des paquets</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Identification des paquets</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Identifiant de début&#xa0;:</translation>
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
        <translation>Identifiant de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Filtre de paquets de données</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Texte du filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Dessiner la zone</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Toute la zone</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Effacer la zone</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Fermer l&apos;analyse</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Voulez-vous arrêter la lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Échec du réglage de la lecture synchronisée&#xa0;!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Échec du réglage du volume&#xa0;!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>La carte ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Veuillez sélectionner une caméra à rechercher.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Recherche des enregistrements distants</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>échec de connexion.</translation>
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
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Le segment</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>l&apos;heure de début doit être antérieure à l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Les plages horaires se chevauchent.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Contrôle de flux défini pendant le téléchargement.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec du réglage du contrôle de flux.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Contrôle de flux défini avec succès.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Démarrer le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Arrêter le téléchargement des fichiers distants</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Anomalie de téléchargement.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Télécharger par fichier</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Télécharger par heure</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Plage horaire 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Plage horaire 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Plage horaire 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Plage horaire 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Télécharger les étiquettes</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Taille totale des fichiers sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Espace disque restant&#xa0;:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Contrôle de flux (kbit/s)&#xa0;:</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>plage de 0 à 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement des étiquettes.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;étiquette&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Caméras pour lesquelles la recherche de fichiers a échoué&#xa0;:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Échec de la recherche des fichiers d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>aucun fichier intelligent.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout personnalisé d&apos;étiquette</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Fermer les étiquettes</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Rechercher par N° de carte</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrone</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Lecture synchronisée</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Gestion des étiquettes</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Modification des fichiers d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Anomalie réseau pendant la lecture à la demande, lecture interrompue.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchronisation</translation>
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
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Gestion des étiquettes&#xa0;: ce périphérique ne prend pas en charge les étiquettes.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Dessinez d&apos;abord la zone de recherche.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter une étiquette personnalisée</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Aucun droit de capture à distance.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement à distance.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout personnalisé d&apos;étiquette</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Télécharger les étiquettes</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphonie</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Commuter</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Activer l&apos;audio</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Image par image</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>rapport de zoom de suivi</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Échec de l&apos;aperçu&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Démarrer l&apos;interphonie</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Démarrer l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Lecture image par image</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Ajout rapide d&apos;étiquette</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Ajout personnalisé d&apos;étiquette</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Télécharger les étiquettes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Heure synchronisée avec succès.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Anomalie d&apos;interphonie.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>L&apos;espace libre du disque est insuffisant pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Arrêter l&apos;interphonie</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>échec du démarrage du positionnement 3D.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état intelligent.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Arrêter l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Lecture terminée.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Lecture normale</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Couper l&apos;audio</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Activer l&apos;audio</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Téléchargement terminé&#xa0;!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Aucun droit d&apos;enregistrement à distance.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Échec de l&apos;ajout de l&apos;étiquette&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Ajouter une étiquette personnalisée</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Téléchargement de fichiers</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Échec du démarrage de l&apos;analyse intelligente.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Échec de l&apos;arrêt de l&apos;analyse intelligente</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Échec de l&apos;obtention du rapport de zoom de suivi.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Échec de l&apos;obtention du rapport de zoom de suivi </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Échec du réglage du rapport de zoom de suivi</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>échec de connexion.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>Paramètres QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Activer QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP gestion&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP audio&#xa0;:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>Le DSCP doit être compris entre 0 et 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>N° de disque</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capacité (Go)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Grappe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Espace libre (Go)/Capacité (Go)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Disque de secours</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Échec de l&apos;obtention du jeu de capacités RAID&#xa0;! Code d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque physique&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Échec de l&apos;obtention des informations de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Échec de l&apos;obtention des informations du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Échec de l&apos;obtention des informations d&apos;allocation de capacité de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Annuler le secours</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Définir comme secours</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Configuration rapide</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Créer une grappe</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Échec de la définition du disque comme non secours&#xa0;!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Échec de la nouvelle analyse RAID.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Nouvelle analyse RAID réussie.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Nouvelle analyse RAID en cours, ne fermez pas la fenêtre...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Le périphérique ne le prend pas en charge.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Supprimer la grappe</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>La suppression de la grappe &quot;%1&quot; entraînera la perte de toutes ses données, voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Grappe supprimée avec succès.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Échec de la suppression de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Reconstruire la grappe</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Migrer la grappe</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Créer un disque virtuel</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Échec du retrait du disque.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Disque retiré avec succès.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Retrait du disque en cours, ne fermez pas la fenêtre...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>La grappe n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Disque virtuel réparé avec succès.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Échec de la réparation du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Supprimer le disque virtuel</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>La suppression du disque virtuel entraînera la perte de toutes ses données, voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Disque virtuel supprimé avec succès.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Échec de la suppression du disque virtuel&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Échec de l&apos;obtention des informations de l&apos;adaptateur RAID&#xa0;!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>Informations de l&apos;adaptateur RAID enregistrées.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Échec de l&apos;enregistrement des informations de l&apos;adaptateur RAID&#xa0;!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Le chemin du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Échec de la mise à niveau&#xa0;!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Mise à niveau en cours...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Mise à niveau réussie, veuillez redémarrer le périphérique distant.</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Échec du redémarrage&#xa0;!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>Configuration RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Nouvelle analyse</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Configuration rapide</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Créer une grappe</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Définir comme secours</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Grappe</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Retirer en toute sécurité</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrer</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Créer un DV</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Adaptateur RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Informations de l&apos;adaptateur</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Nombre d&apos;interfaces&#xa0;:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Type d&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Nombre de grappes&#xa0;:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Nombre de disques virtuels&#xa0;:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Type RAID&#xa0;:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migration prise en charge&#xa0;:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Extension prise en charge&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Reconstruction auto</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Mise à niveau de l&apos;adaptateur</translation>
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
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Échec de la reconstruction de la grappe&#xa0;!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Grappe reconstruite avec succès.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Reconstruire la grappe</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Reconstruire la grappe</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Type de grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Disque de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Alarme d&apos;approche</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarme | Mouvement</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarme retrait d&apos;espèces</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarme &amp; mouvement</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarme dépôt d&apos;espèces</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Enregistrement manuel</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Enregistrement intelligent</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Alarme vibration</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Alarme environnement</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Alarme intelligente</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Enregistrement PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Enregistrement sans fil</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Enregistrement d&apos;urgence</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Enregistrement mouvement | entrée d&apos;alarme | PIR | sans fil | urgence</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Espace requis pour la sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Échec de l&apos;obtention des informations sur les disques de sauvegarde disponibles&#xa0;!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Anomalie lors de la sauvegarde des fichiers&#xa0;!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>La taille des fichiers dépasse l&apos;espace libre, voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Le périphérique ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Espace insuffisant, l&apos;opération ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Disque introuvable.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Sauvegarde des fichiers en cours.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Échec de la sauvegarde des fichiers&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Réglage de la télécommande</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Armer/désarmer à distance :</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Temporisation&#xa0;:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Appairage de télécommande :</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>La temporisation doit être comprise entre 0 et 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Armement par télécommande</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Désarmement par télécommande</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Apprentissage de la télécommande</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Apprentissage du détecteur d&apos;ouverture sans fil</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>La temporisation est vide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Échec de l&apos;armement par télécommande&#xa0;!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Échec du désarmement par télécommande&#xa0;!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Armement par télécommande réussi.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Désarmement par télécommande réussi.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Échec de l&apos;apprentissage de la télécommande&#xa0;!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Apprentissage de la télécommande réussi.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Échec de l&apos;apprentissage du détecteur d&apos;ouverture sans fil&#xa0;!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Apprentissage du détecteur d&apos;ouverture sans fil réussi.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>heure/heure</translation>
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
        <translation>Nom de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Heure de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Contrôle de flux (kbit/s)&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Patienter</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Veuillez sélectionner le fichier à télécharger.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Échec du démarrage du téléchargement à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Échec du réglage du contrôle de flux.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Contrôle de flux défini avec succès.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Arrêt manuel</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Anomalie de téléchargement</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Contrôle PTZ local</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Enregistrement manuel local</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lecture locale</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Réglage des paramètres en local</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Recherche dans les journaux en local</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Gestion avancée en local</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Consultation des paramètres en local</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Gestion des canaux en local</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Sauvegarde locale</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Arrêt/redémarrage en local</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Contrôle PTZ à distance</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Enregistrement manuel à distance</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Lecture à distance</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Réglage des paramètres à distance</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Recherche dans les journaux à distance</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Gestion avancée à distance</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Interphonie à distance</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Aperçu à distance</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Envoi des alarmes à distance</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Commande de la sortie locale à distance</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Commande du port série à distance</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Réservé (distant)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Gestion des canaux à distance</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Arrêt/redémarrage à distance</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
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
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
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
        <source>This user name already exist.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>L&apos;adresse MAC est incorrecte.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l&apos;enregistrement des paramètres.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Le débit max. doit être compris entre 32 et 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de streaming</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Échec de l&apos;enregistrement des paramètres du pool de ports&#xa0;!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>L&apos;intervalle du pool de ports ne peut pas être inférieur à 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Le N° de port doit être compris entre 554 et 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Le port d&apos;écoute ne peut pas être identique au port privé.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Ils prendront effet après reconnexion.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Échec de la configuration à distance&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Le nombre maximal de serveurs de streaming est atteint.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Ajouter un serveur de streaming</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Une caméra est en aperçu via ce serveur de streaming.</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>Modifier le serveur de streaming</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Des caméras sont en aperçu via le serveur de streaming. Voulez-vous vraiment le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Voulez-vous vraiment supprimer le serveur de streaming sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Retirer le serveur de streaming</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Suppression réussie. Elle prendra effet après reconnexion.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Gestion des serveurs de streaming</translation>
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
        <source>Config</source>
        <translation>Configurer</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Le port trap doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Le port SNMP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Aucune vérification</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Sans vérification d&apos;autorisation</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Vérification d&apos;autorisation</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Le nom de communauté en lecture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Le nom de communauté en lecture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Le nom de communauté en écriture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Le nom de communauté en écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse IP trap contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur en lecture-écriture ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur en lecture-écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe d&apos;authentification en lecture-écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe d&apos;authentification en lecture-écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe de chiffrement en lecture-écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe de chiffrement en lecture-écriture contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur en lecture seule ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Le nom d&apos;utilisateur en lecture seule contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe d&apos;authentification en lecture seule contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe d&apos;authentification en lecture seule contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Le mot de passe de chiffrement en lecture seule contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>La confirmation du mot de passe de chiffrement en lecture seule contient le symbole suivant (&apos;)&#xa0;!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 fenêtres sur une grille %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Échec de la définition du disque de secours&#xa0;!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Disque de secours défini avec succès.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Définir comme secours</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Définir le disque de secours</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique&#xa0;:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Type de disque de secours&#xa0;:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disque de secours global</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Périphérique intelligent</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Configuration du périphérique intelligent</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>Paramètres SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Activer SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Version SOCKS&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresse du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Port du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Adresse locale&#xa0;:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(séparez les adresses locales par&#xa0;;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS version 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS version 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Échec du démarrage de l&apos;interphonie.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation>entrée micro</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>entrée ligne</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Paramètres de qualité modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Paramètres d&apos;enregistrement modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Paramètres d&apos;affichage modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Paramètres de mouvement modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Paramètres de sabotage modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Paramètres de perte vidéo modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Paramètres PTZ modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Paramètres de connexion modifiés, voulez-vous les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Échec de l&apos;initialisation de la bibliothèque de configuration intelligente.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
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
        <translation>Configuration de la connexion réseau</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Paramètres enregistrés. Ils prendront effet après reconnexion.</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de streaming</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Configuration OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuration de l&apos;affichage de texte</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuration des zones de confidentialité</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Échec de l&apos;enregistrement des paramètres&#xa0;! Caméras en échec&#xa0;:</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Dessiner la zone de confidentialité</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Dessiner OSD/nom/texte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-JJ-AAAA</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>AAAA MM JJ</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM JJ AAAA</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>JJ-MM-AAAA</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>JJ MM AAAA</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>small</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>transparent, clignotant</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>transparent, sans clignotement</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>clignotant, non transparent</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>non transparent, sans clignotement</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>L&apos;adresse PTZ doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Flux principal</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Flux secondaire</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(ex. planning d&apos;armement, actions déclenchées par alarme, zone de détection, etc.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Configurer les paramètres vidéo </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(ex. luminosité, teinte, contraste, saturation, etc.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Configurer la qualité d&apos;image, la résolution et les autres paramètres vidéo.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Configurer le planning d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Configurer les paramètres d&apos;affichage, dont l&apos;OSD, le masque de confidentialité, etc.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Configurer les paramètres de détection de mouvement </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Configurer les paramètres de sabotage vidéo </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Configurer les paramètres de détection de perte vidéo </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(ex. plages d&apos;armement, actions déclenchées par alarme, etc.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Configurer les paramètres PTZ (ex. débit en bauds, protocole, adresse PTZ, etc.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Configurer les paramètres de connexion </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(ex. protocole, type de flux, activation/désactivation du serveur de streaming, etc.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuration de la détection de mouvement</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuration de la détection de sabotage</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuration de la détection de perte vidéo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Sensibilité (%1) </translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Configuration PTZ</translation>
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
        <translation>Échec du réglage des paramètres de la caméra. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Réglages image&#xa0;: luminosité</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Réglages image&#xa0;: contraste</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Réglages image&#xa0;: saturation</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Réglages image&#xa0;: teinte</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Réglages image&#xa0;: netteté</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Réglages image&#xa0;: réduction du bruit</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Anomalie réseau, %1 n&apos;a pas pu obtenir le jeu de capacités. Code d&apos;erreur&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Anomalie réseau, %1 n&apos;a pas pu obtenir les valeurs de capacité.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Paramètres CCD</translation>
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
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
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
        <translation>Informations d&apos;accès de la caméra définies avec succès.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Échec du réglage des informations d&apos;accès de la caméra.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Réglage des informations d&apos;accès de la caméra...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Configuration de la qualité</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Paramètres enregistrés. Ils prendront effet après le redémarrage du périphérique.</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>La caméra n&apos;est pas ajoutée au NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Type d&apos;enregistrement non pris en charge.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Configuration de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste&#xa0;:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté&#xa0;:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Réduction du bruit&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Éléments vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Informations de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Type d&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Qualité d&apos;image principale&#xa0;:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Flux principal (normal)&#xa0;:</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Taille de fichier par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Qualité d&apos;image secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Flux secondaire&#xa0;:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Activer les paramètres d&apos;événement</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Qualité d&apos;image d&apos;événement&#xa0;:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Flux principal (événement)&#xa0;:</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Éléments audio&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Type d&apos;encodage audio&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Type d&apos;entrée audio&#xa0;:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Copier vers...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Utiliser le DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Planning d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Utiliser le NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Planning de capture&#xa0;:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Afficher le nom de la caméra</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date&#xa0;:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Format d&apos;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Afficher le jour de la semaine</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Attribut OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Taille de police OSD&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Activer les zones de confidentialité</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Affichage de texte&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Activer la détection de mouvement</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Planning d&apos;armement&#xa0;:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Alerte sur moniteur</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Activer la détection de sabotage</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Activer la détection de perte vidéo</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>Protocole&#xa0;:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Adresse PTZ&#xa0;:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Type de caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Utiliser le serveur de streaming</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Serveur de streaming&#xa0;:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Serveurs de streaming</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Sensibilité </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Zone entière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Réglages
image</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Périphérique hôte</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Paramètres du périphérique intelligent</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Reconnexion réussie.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Échec de l&apos;obtention du flux, reconnexion en cours.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>État du flux</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Nom du groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Nom de la caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>État d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>État du signal</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>État du matériel</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Débit (Kbit/s)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Nombre de connexions</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Caméra IP connectée</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son d&apos;alarme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Temps de séquence du mur d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Expiration des journaux après&#xa0;:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Format d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Durée de relecture instantanée&#xa0;:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Joystick COM&#xa0;:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Performances réseau&#xa0;:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Performances CPU&#xa0;:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Activer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Priorité de lecture NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Reprendre l&apos;aperçu</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Synchronisation automatique de l&apos;heure&#xa0;:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Commutation automatique du flux</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Fichiers vidéo enregistrés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Images enregistrées dans&#xa0;:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Fichiers de configuration distante enregistrés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Mouvement&#xa0;:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Anomalie vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Entrée d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Anomalie périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Port SMTP&#xa0;:</translation>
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
        <source>Email From:</source>
        <translation>Expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Activer SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Tester l&apos;e-mail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Configurer les paramètres généraux de Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(temps de séquence du mur d&apos;images, expiration des journaux, qualité d&apos;image, etc.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Configurer le chemin d&apos;enregistrement des fichiers d&apos;enregistrement, des images capturées,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>des fichiers de configuration distante, etc.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Configurer le son d&apos;alarme pour la détection de mouvement, l&apos;anomalie vidéo,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>l&apos;entrée d&apos;alarme et l&apos;anomalie périphérique.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Configurer les paramètres d&apos;envoi/réception des e-mails.</translation>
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
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Un demi-mois</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>L&apos;adresse ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Le SMTP ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Le nom ne peut pas contenir le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Le mot de passe contient le symbole suivant (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Le N° de port SMTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Le chemin du dossier est trop long pour les chemins des enregistrements.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Un dossier système ne peut pas contenir les fichiers du client.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>Le dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Le chemin n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Espace insuffisant dans le dossier des fichiers image.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Voulez-vous tout de même enregistrer les chemins&#xa0;?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Le chemin des fichiers vidéo a été modifié, veuillez redémarrer le client.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Les performances CPU ont été modifiées, veuillez relancer la lecture des vidéos.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Les performances réseau ont été modifiées, veuillez relancer l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Réglage des paramètres locaux</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>La configuration système a été restaurée aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Voulez-vous enregistrer les paramètres système modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Le nom d&apos;utilisateur et le mot de passe vous seront demandés à la prochaine connexion</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Saisissez à nouveau le mot de passe pour tester un compte modifié.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>E-mail de test envoyé avec succès.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Aucun droit d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la langue.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>La langue change au prochain démarrage du client.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;étiquette&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>N° de carte</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Type de transaction</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Montant de la transaction</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Insertion carte</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Retrait carte</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Réglage de l&apos;heure</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Lecture de l&apos;état</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changement de code</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Virement</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Le multiplicateur doit être compris entre 0 et 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>La longueur supplémentaire doit être comprise entre 0 et 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>La longueur fixe doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>La valeur min. doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>La valeur max. doit être comprise entre 0 et 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>L&apos;axe X doit être compris entre 0 et 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>L&apos;axe Y doit être compris entre 0 et 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Le décalage fixe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Le multiplicateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>La longueur des caractères supplémentaires ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>La valeur fixe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>La valeur min. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>La valeur max. ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>La valeur de longueur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>La position ne peut pas être vide.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>L&apos;axe X ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>L&apos;axe Y ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Le nombre de chiffres hexadécimaux doit être pair, veuillez ressaisir.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Veuillez saisir un chiffre hexadécimal valide.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>La valeur max. de la variable ne doit pas être inférieure à la valeur min.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Réglage des transactions</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Type principal&#xa0;:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Sous-type&#xa0;:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Décalage fixe</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Décalage par marqueur</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Valeur du marqueur&#xa0;:</translation>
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
        <translation>Multiplicateur&#xa0;:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Longueur des caractères supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.&#xa0;:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.&#xa0;:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Caractère de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Valeur de longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Position de l&apos;incrustation</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Axe X&#xa0;:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Axe Y&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Afficher le préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Code d&apos;action&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>La temporisation doit être comprise entre 0 et 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analogique </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>La temporisation ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Réglage du déclenchement</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Canal déclenché</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Activer la temporisation</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Temporisation&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Échec de la modification du niveau utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Échec de la modification du nom d&apos;utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Échec de la modification du mot de passe utilisateur&#xa0;!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur&#xa0;:</translation>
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
        <source>Verify:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Ce nom d&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Échec de l&apos;enregistrement du compte&#xa0;!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Paramètres enregistrés&#xa0;!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration des caméras</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Lire les fichiers distants</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Télécharger les fichiers distants</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Enregistrement à distance</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Interphonie</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Sauvegarder les captures locales</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Sauvegarder les enregistrements locaux</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuration des paramètres des périphériques</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Utiliser le mur d&apos;images</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Définir le planning d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des périphériques</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de streaming</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestion des décodeurs</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Fermer le logiciel</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Réglage des paramètres locaux</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuration des cartes électroniques</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configuration du mur d&apos;images</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Importer | exporter le fichier de configuration</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Gérer tous les journaux</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Gérer tous les utilisateurs</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Créer le compte administrateur</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Veuillez créer le compte super utilisateur.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Échec de la création du super utilisateur.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Trop de tentatives échouées. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>L&apos;utilisateur n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Une caméra est en aperçu ou en lecture, voulez-vous l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Déverrouillage utilisateur</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur sélectionné&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>La saisie ne peut contenir aucun des caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Déconnexion utilisateur</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Une anomalie de base de données a été détectée, veuillez redémarrer le programme. Code d&apos;erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Échec de l&apos;allocation mémoire, veuillez redémarrer le programme.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Une erreur inconnue a été détectée, veuillez redémarrer le programme. Code d&apos;erreur de premier niveau&#xa0;: %1. Code d&apos;erreur de second niveau&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Initialisation des paramètres, veuillez patienter...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Initialisation du client...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Restauration de l&apos;état...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarme disque plein</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarme perte vidéo</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarme détection de mouvement</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarme disque non formaté</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarme erreur lecture/écriture disque</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarme sabotage vidéo</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarme standard vidéo incompatible</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarme accès illicite</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Anomalie de signal vidéo</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarme erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Anomalie de grappe</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution d&apos;entrée/d&apos;enregistrement incompatible</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Alarme inconnue</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Alarme PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Alarme sans fil</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarme franchissement de zone</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarme entrée de zone</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarme sortie de zone</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarme intrusion</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarme maraudage</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarme objet abandonné</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarme stationnement</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarme mouvement rapide</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarme attroupement</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, nom du périphérique&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, nom du NVR&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Échec de l&apos;armement, nom du décodeur&#xa0;: %s, code d&apos;erreur&#xa0;: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Caméra IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Canal zéro</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Mise à niveau de la base de données en cours.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>La base de données n&apos;existe pas ou est en lecture seule.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>L&apos;image disque de la base de données est corrompue, tentative de réparation.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Effectif après redémarrage.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Une anomalie de base de données s&apos;est produite, veuillez réinstaller la base de données. Code&#xa0;:</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Le client est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Résolution d&apos;affichage inférieure à 1024*768, voulez-vous vraiment démarrer le programme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Type de chiffrement</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Intensité du signal</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Débit (Mbit/s)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Commutation automatique</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Mode filaire</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Fichiers de certificat</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Ouvrir un fichier de certificat</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Sélection Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>La clé %1 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé %1 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Veuillez saisir des caractères hexadécimaux valides.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Veuillez saisir 10 caractères hexadécimaux.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Veuillez saisir 26 caractères hexadécimaux.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Veuillez saisir 5 caractères ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Veuillez saisir 13 caractères ASCII.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>La clé 1 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>La clé 1 ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>La longueur de la clé doit être comprise entre 0 et 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>L&apos;identité ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>L&apos;adresse IP est incorrecte.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Le masque de sous-réseau est incorrect.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>La passerelle par défaut est incorrecte.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Le DNS 1 est incorrect.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>Le DNS 2 est incorrect.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>Le SSID ne peut pas être vide.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>Le SSID ne peut pas contenir les symboles suivants (comme &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Code PIN du périphérique mis à jour.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Échec de la mise à jour du code PIN du périphérique.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Le code PIN est incorrect.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Échec de la correction.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Correction réussie.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Échec de l&apos;arrêt de l&apos;envoi du certificat.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Arrêt de l&apos;envoi du certificat terminé.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Le chemin du fichier de certificat ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Échec de l&apos;envoi du certificat.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Envoi du certificat terminé.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Réseau déconnecté. État inconnu.</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Ouvrir un fichier de capture</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Importer le fichier de configuration du client</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Exporter le fichier de configuration du client</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte électronique</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import de caméras</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Configuration caméra</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Gestion des DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Armement des périphériques</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Ouvrir l&apos;assistant</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Un périphérique est en diffusion d&apos;interphonie ou en interphonie, veuillez d&apos;abord l&apos;arrêter.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Aucun droit d&apos;importation du fichier de configuration.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Veuillez sélectionner un fichier de base de données</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Fichiers de base de données</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Importation dans la base de données</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: l&apos;importation de ce fichier n&apos;est pas autorisée. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Importation dans la base de données en cours.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Bases de données importées. Veuillez redémarrer le logiciel.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Aucun droit d&apos;exportation du fichier de configuration.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Exporter le fichier de base de données</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Exportation de la base de données</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Bases de données exportées.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Manuel d&apos;utilisation introuvable.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Caméra IP </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Séquence sur une fenêtre</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Séquence sur plusieurs fenêtres</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Temps de séquence</translation>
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
        <translation>Configuration impossible pendant l&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Aucun droit de diffusion.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Échec du démarrage de la diffusion&#xa0;!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Démarrer la diffusion</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>N° de série du périphérique</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Configuration du périphérique</translation>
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
        <source>Channels</source>
        <translation>Canaux</translation>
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
        <source>HDD</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Canal zéro</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>GAB</translation>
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
        <source>HDD Number:</source>
        <translation>Nombre de disques&#xa0;:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1&#xa0;:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2&#xa0;:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>Version d&apos;encodage/décodage&#xa0;:</translation>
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
        <source>Device No.:</source>
        <translation>N° du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Écrasement des enregistrements&#xa0;:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Mise à l&apos;échelle BNC principale&#xa0;:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Mise à l&apos;échelle BNC spot&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Caméra IP synchrone</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Mode de sortie du menu&#xa0;:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play caméra IP</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Canaux analogiques&#xa0;:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Activer/désactiver</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canaux numériques&#xa0;:  </translation>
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
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Gestion des protocoles personnalisés</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Tolérance aux pannes réseau</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Équilibrage de charge</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Adresses multiples</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>Carte réseau 1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>Carte réseau 2</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU (octets)&#xa0;:</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multidiffusion&#xa0;:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Route par défaut&#xa0;:</translation>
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
        <translation>Carte réseau principale&#xa0;:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Port RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE&#xa0;:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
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
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE&#xa0;:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS&#xa0;:</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi&#xa0;:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP&#xa0;:</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP&#xa0;:</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP&#xa0;:</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour&#xa0;:</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS&#xa0;:</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS&#xa0;:</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé&#xa0;:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Heure d&apos;été&#xa0;:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Paramètres du planning d&apos;alarme, 8 plages horaires max. par jour.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Actions d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Déclenchement, enregistrement, action PTZ liée.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Autre alarme</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Type d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Mode de déclenchement de l&apos;alarme.</translation>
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
        <source>Disk Raid</source>
        <translation>RAID disque</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Configuration NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Configuration RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Configuration eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Supprimer les disques non valides</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Sauvegarde du journal du périphérique</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Mode de stockage&#xa0;:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Attribut du groupe de disques</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Saut d&apos;images</translation>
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
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Fichier de capture</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut&#xa0;:</translation>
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
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter des images</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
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
        <source>RS232 Settings</source>
        <translation>Paramètres RS-232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Port série&#xa0;:</translation>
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
        <source>Update and Control</source>
        <translation>Mise à niveau et contrôle</translation>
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
        <source>Remote control Settings</source>
        <translation>Paramètres de la télécommande</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Paramètres de la télécommande&#xa0;:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Paramètres de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Décalage heure d&apos;été&#xa0;:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Encodage du canal zéro&#xa0;:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Débit max.&#xa0;:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Paramètres de division d&apos;écran</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Temps de séquence&#xa0;:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Ordre des caméras&#xa0;:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>État d&apos;utilisation des ressources</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Lecture&#xa0;:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Module caméra IP&#xa0;:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Lecture/écriture disque réseau&#xa0;:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Paramètres GAB</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>GAB&#xa0;:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Activer GAB</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Mode d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Interception réseau</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Réseau IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Interception série</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Réseau série</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Type de GAB&#xa0;:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Analyse de paquets&#xa0;:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Informations de transaction&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Déclenchement de canal&#xa0;:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Aucun dossier n&apos;est défini pour ces fichiers. Choisissez-en un dans Options système, «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;est pas accessible en écriture. Choisissez-en un autre dans Options système, «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adresse du serveur DNS 1&#xa0;:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adresse du serveur DNS 2&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP de l&apos;hôte d&apos;alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Port de l&apos;hôte d&apos;alarme&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Formulaire d&apos;actions</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>Action PTZ liée</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>N° de canal&#xa0;:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Alerte sonore</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Liaison e-mail</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Alerte sur moniteur</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Envoyer l&apos;image vers FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Déclencher la sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Déclencher l&apos;enregistrement</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Liste d&apos;actions</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>Paramètres DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Activer DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Type de protocole&#xa0;:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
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
        <source>Domain:</source>
        <translation>Domaine&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Paramètres de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Activer l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dim.</translation>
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
        <translation>Jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sam.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Décalage heure d&apos;été&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail de l&apos;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Mot de passe de l&apos;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail du destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Intervalle d&apos;envoi&#xa0;:</translation>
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
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Activer SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>Paramètres FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>FTP principal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Serveur FTP&#xa0;:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Port FTP&#xa0;:</translation>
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
        <source>Directory:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Enregistrer dans le dossier racine</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Activer le dossier principal</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Activer le sous-dossier de second niveau</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Dossier principal&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Activer le nom du périphérique</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Activer le numéro du périphérique</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Activer l&apos;IP du périphérique</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Sous-dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Activer le nom du canal</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Activer le numéro du canal</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP secondaire</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>Paramètres NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP du serveur</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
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
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Activer NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Port NTP&#xa0;:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchroniser toutes les&#xa0;:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT&#xa0;:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Heure(s)</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>Paramètres PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Activer PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE&#xa0;:</translation>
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
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>Paramètres SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Port SNMP&#xa0;:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Activer SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Activer SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Communauté en lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Communauté en écriture&#xa0;:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap&#xa0;:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Port trap&#xa0;:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Activer SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lecture et écriture</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Niveau de sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Type d&apos;authentification&#xa0;:</translation>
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
        <translation>Clé d&apos;authentification&#xa0;:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Type de chiffrement&#xa0;:</translation>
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
        <translation>Clé de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Sélection Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Réseaux sans fil disponibles</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID&#xa0;:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Mode de fonctionnement&#xa0;:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Mode de sécurité&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Type de chiffrement&#xa0;:</translation>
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
        <translation>Mode d&apos;authentification&#xa0;:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Mode ouvert</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Mode partagé</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Longueur de clé&#xa0;:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bits</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Type de clé&#xa0;:</translation>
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
        <translation>Clé 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Clé 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Clé 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Clé 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Type d&apos;authentification&#xa0;:</translation>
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
        <translation>Identité anonyme&#xa0;:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identité&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Version EAPOL&#xa0;:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Type d&apos;authentification interne&#xa0;:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Version PEAP&#xa0;:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Libellé PEAP&#xa0;:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Certificat CA&#xa0;:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Certificat utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificat de clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Type de connexion&#xa0;:</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Code PIN du routeur&#xa0;:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Paramètres WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Mode carte réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Activer DHCP&#xa0;:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>Obtenir le DNS automatiquement</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1&#xa0;:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Utilisation eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA&#xa0;:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Enregistrement / capture</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS&#xa0;:</translation>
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
        <translation>Tous les groupes</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>Attribut du disque</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>N° de disque&#xa0;:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>N° de groupe de disques&#xa0;:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut&#xa0;:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redondant</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Attribut du groupe de disques</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>N° de groupe de disques</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nouvelle colonne</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>N° de canal IP&#xa0;:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Mode de connexion&#xa0;:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/nom de domaine&#xa0;:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N° de série du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Nom de domaine du périphérique&#xa0;:</translation>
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
        <source>Channel No.:</source>
        <translation>N° de canal&#xa0;:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Le N° de canal doit être compris entre 1 et 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant&#xa0;:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Méthode d&apos;ajout&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Fichier journal</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Ouvrir un fichier journal</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Fichiers journaux (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Heure de l&apos;opération</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Annotation d&apos;alarme</translation>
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
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Le fichier journal ne correspond pas&#xa0;!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Journal local</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Journal distant</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nouvelle colonne</translation>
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
        <translation>Ajouter des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Surnom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>N° de série du NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Copie de planning NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copier vers&#xa0;:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Configuration du NVR</translation>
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
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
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
        <source>HDD Number:</source>
        <translation>Nombre de disques&#xa0;:</translation>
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
        <source>Encode Version:</source>
        <translation>Version d&apos;encodage&#xa0;:</translation>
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
        <source>Record Replace:</source>
        <translation>Écrasement des enregistrements&#xa0;:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Canaux numériques&#xa0;:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal&#xa0;:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Planning&#xa0;:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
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
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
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
        <source>Upload to Center</source>
        <translation>Envoi au centre</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Attribut&#xa0;:</translation>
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
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Aucun droit de contrôle PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Aucun droit de capture.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Aucun droit d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Aucun droit de configuration de caméra.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Aucun droit de lecture à distance.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Aucun droit de téléchargement à distance.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Aucun droit de lecture de fichiers vidéo.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Aucun droit d&apos;interphonie.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Aucun droit de synchronisation de l&apos;heure.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Aucun droit de sauvegarde des captures locales.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Aucun droit de sauvegarde des enregistrements locaux.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Aucun droit de diffusion audio.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Aucun droit de configuration des cartes électroniques.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu pour cette caméra.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu pour certaines caméras.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>échec du démarrage de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Échec du démarrage de la lecture à distance&#xa0;!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Anomalie lors de la lecture de la caméra %1, lecture arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Anomalie lors du téléchargement de la caméra %1, téléchargement arrêté&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Retirer le groupe</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Retirer la caméra</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Capture d&apos;aperçu</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Démarrer l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Arrêter l&apos;enregistrement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Démarrer l&apos;interphonie</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Arrêter l&apos;interphonie</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Démarrer la lecture à distance</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Arrêter la lecture à distance</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Démarrer le téléchargement de lecture</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Arrêter le téléchargement de lecture</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Capture en lecture</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Démarrer la lecture locale</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Arrêter la lecture locale</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Retirer la carte</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Ajouter un point actif</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Modifier le point actif</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Retirer le point actif</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Ajouter une zone active</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Modifier la zone active</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Retirer la zone active</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Démarrer l&apos;enregistrement de la lecture à distance</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Arrêter l&apos;enregistrement de la lecture à distance</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Démarrer la rotation auto</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Arrêter la rotation auto</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Opération de préréglage PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Opération de parcours PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Opération de patrouille PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Capture en lecture à distance</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Échec du démarrage de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Échec de l&apos;activation du son.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>L&apos;espace libre du disque est insuffisant pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Échec du démarrage du positionnement 3D.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configuration des paramètres des canaux</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>L&apos;heure de début doit être antérieure à l&apos;heure de fin.</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Redémarrage réussi.</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Le nombre maximal d&apos;utilisateurs est atteint.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Le nombre maximal de chemins de patrouille est atteint.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Sélectionner le périphérique de sauvegarde</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configuration des sorties d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configuration des jours fériés des sorties d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configuration des entrées d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configuration des jours fériés des entrées d&apos;alarme</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configuration des paramètres d&apos;anomalie</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Recherche de fichiers distants</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Sauvegarde de fichiers distants</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Sauvegarde des captures distantes</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Recherche des captures distantes</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configuration des paramètres généraux</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configuration des paramètres de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configuration des paramètres de synchronisation</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configuration du mode de sortie du menu</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configuration des paramètres NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configuration des paramètres disque</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configuration des groupes de disques</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configuration des quotas disque</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configuration des jours fériés</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Aucun droit d&apos;importation du fichier de configuration.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Aucun droit d&apos;exportation du fichier de configuration.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration e-mail.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration SNMP.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration QoS.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Le périphérique ne prend pas en charge la configuration HTTPS.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configuration des paramètres réseau</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configuration des paramètres DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configuration des paramètres NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configuration des paramètres e-mail</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configuration des paramètres RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configuration des paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Configuration des paramètres Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Configuration des paramètres QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Configuration des paramètres HTTPS</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configuration des autres paramètres</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configuration des paramètres utilisateur</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configuration des paramètres du canal zéro</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Sauvegarde terminée.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Veuillez sélectionner le périphérique de sauvegarde.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>E-mail de test réussi.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Date de jour férié erronée&#xa0;!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Les plages horaires se chevauchent.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Ce canal IP existe déjà.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Veuillez sélectionner le disque physique.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>La migration de la grappe commence&#xa0;; ne retirez pas les disques physiques pendant la migration. Une fois la migration terminée, redémarrez le périphérique.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Disque de secours global</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Disque de secours de grappe</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Disque RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Disque perdu</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Sous-normal</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Étranger</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Aucune tâche</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Tâche interrompue</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Tâche en pause</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Vérifier la cohérence et réparer</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Vérifier la cohérence</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Initialisation rapide</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Initialisation en arrière-plan</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrer</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Initialisation au premier plan</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Recopie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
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
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Sortie d&apos;alarme</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>Début d&apos;alarme VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Fin d&apos;alarme VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Début d&apos;alarme ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Fin d&apos;alarme ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Début d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Fin d&apos;alarme sans fil</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Début d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Fin d&apos;alarme PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Début d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Fin d&apos;alarme d&apos;urgence</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Début d&apos;alarme de canal IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Fin d&apos;alarme de canal IP</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Accès illicite</translation>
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
        <source>IP Address Conflict</source>
        <translation>Conflit d&apos;adresse IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Réseau coupé</translation>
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
        <source>IPC Address Conflict</source>
        <translation>Conflit d&apos;adresse de caméra IP</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Erreur de capture</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Standard de sortie vidéo incompatible</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Résolution d&apos;entrée/d&apos;enregistrement incompatible</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
        <translation>Heure de configuration locale</translation>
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
        <source>Local Operation: Restore Password</source>
        <translation>Opération locale&#xa0;: restauration du mot de passe</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>Spécifique Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Opération locale&#xa0;: exportation de fichier image</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Opération à distance&#xa0;: exportation de fichier image</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Réglage local de la reconstruction auto</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Configuration locale du disque de secours</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Création locale de grappe</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Suppression locale de grappe</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Migration locale de grappe</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Reconstruction locale de grappe</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Configuration rapide locale</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Création locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Suppression locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Réparation locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Extension locale de disque virtuel</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Mise à niveau locale de l&apos;adaptateur RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Réglage de la reconstruction auto à distance</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Configuration du disque de secours à distance</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Création de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Suppression de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Migration de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Reconstruction de grappe à distance</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Configuration rapide à distance</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Création de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Suppression de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Réparation de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Extension de disque virtuel à distance</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Mise à niveau de l&apos;adaptateur RAID à distance</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Opération locale&#xa0;: démarrage de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Opération locale&#xa0;: arrêt de la capture</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Opération locale&#xa0;: gestion des étiquettes</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Opération à distance&#xa0;: démarrage de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Opération à distance&#xa0;: arrêt de la capture</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Opération à distance&#xa0;: gestion des étiquettes</translation>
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
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Arrêter la capture</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Suppression des fichiers image expirés</translation>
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
        <source>Devices number already achieved maximum.</source>
        <translation>Le nombre maximal de périphériques est atteint.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un périphérique</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modifier le périphérique</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Retirer le périphérique</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Configuration à distance</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Le nombre maximal de NVR est atteint.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>La recherche des enregistrements distants est limitée à une période d&apos;un jour.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Capture à distance</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe erroné. Vérifiez le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Aucun droit. L&apos;utilisateur connecté n&apos;a pas le droit d&apos;effectuer cette opération sur le périphérique.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>Le SDK n&apos;est pas initialisé. Appelez l&apos;interface QDR_Init() avant toute autre interface.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Erreur de numéro de canal&#xa0;: le périphérique n&apos;a pas ce canal, ou ce canal est désactivé.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Le nombre d&apos;utilisateurs connectés au périphérique dépasse le maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Les versions du SDK et du périphérique ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Échec de la connexion au périphérique.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Échec de l&apos;envoi des données au périphérique.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Échec de la réception des données du périphérique.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Périphérique ou réseau occupé&#xa0;: délai de réponse à la requête dépassé.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Les données transmises sont incorrectes&#xa0;: erreur dans les données envoyées au périphérique ou reçues de celui-ci.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Erreur d&apos;ordre d&apos;appel.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Délai de commande du périphérique dépassé.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Erreur de numéro de port série&#xa0;: le port série indiqué pour l&apos;envoi des données n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Erreur de numéro de port d&apos;alarme.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Erreur de paramètre.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Le canal est en état d&apos;erreur.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Aucun disque dur.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Erreur de numéro de disque&#xa0;: le disque à formater n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Le disque dur du périphérique est plein.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Erreur disque du périphérique.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Le périphérique ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Le périphérique est occupé (dédié au décodage multiple).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Échec de la modification sur le périphérique.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Le format du mot de passe saisi est incorrect.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Formatage du disque en cours, opération impossible.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation des ressources. La mémoire du périphérique est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Échec de l&apos;opération sur le périphérique.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Le logiciel n&apos;a pas pu capturer la voix ou ouvrir la sortie audio pendant l&apos;interphonie ou la diffusion audio.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Le périphérique est en interphonie avec un autre logiciel client.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>L&apos;heure saisie est incorrecte.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Aucun fichier indiqué pour la lecture.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Échec de la création d&apos;un fichier.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Échec de l&apos;ouverture d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>La dernière opération n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Échec de l&apos;obtention de la position de lecture actuelle.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Échec de la lecture.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Le format du fichier saisi est incorrect.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Chemin erroné.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Erreur d&apos;allocation des ressources. La mémoire du PC est peut-être insuffisante.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Erreur de mode de carte son&#xa0;: le mode de lecture audio utilisé ne correspond pas à celui configuré.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Mémoire tampon insuffisante.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Échec de la création du socket.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Échec du réglage du socket.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Le nombre de connexions ou d&apos;aperçus dépasse le maximum pris en charge par le SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>L&apos;utilisateur n&apos;existe pas. L&apos;ID utilisateur connecté a été révoqué ou n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Échec de l&apos;écriture dans la mémoire flash du périphérique pendant la mise à niveau.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Échec de la mise à niveau du périphérique.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>La carte de décodage est initialisée.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Le nombre maximal d&apos;utilisateurs connectés est atteint.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Échec de l&apos;obtention de l&apos;IP ou de l&apos;adresse MAC du PC local.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Le canal du périphérique n&apos;a pas démarré l&apos;encodage.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>L&apos;adresse IP ne correspond pas.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>L&apos;adresse MAC ne correspond pas.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Langue incompatible&#xa0;: la langue du firmware ne correspond pas à celle du périphérique.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Le nombre maximal de canaux en lecture est atteint.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Espace insuffisant pour sauvegarder le fichier.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Aucun périphérique de sauvegarde.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>La profondeur de couleur de l&apos;image ne correspond pas.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Les dimensions dépassent 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>La taille de l&apos;image dépasse 100 Ko.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Échec du chargement du SDK du lecteur depuis le dossier actuel.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Échec du chargement de Dekora.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>La carte son est utilisée exclusivement par une autre application.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Échec de l&apos;adhésion au groupe de multidiffusion.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Échec de la création du fichier journal.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Échec de la liaison du socket.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Le socket est fermé.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>L&apos;ID utilisateur est en cours d&apos;opération.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Échec de l&apos;écoute.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Anomalie du programme SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Échec de l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>Le formatage d&apos;un disque en lecture seule est interdit.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Un utilisateur du même nom existe déjà dans la configuration des utilisateurs distants.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Le modèle du périphérique ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>La langue ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>La version du logiciel ne correspond pas lors de l&apos;importation des paramètres.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Le canal IP n&apos;est pas en ligne lors de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Le nombre maximal d&apos;étiquettes de ce fichier d&apos;enregistrement est atteint.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Le nombre maximal de grappes est atteint.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Le nombre maximal de disques virtuels est atteint.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Les emplacements de disque virtuel sont pleins.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe est en erreur.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe est défini comme disque de secours.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Le disque physique destiné à la reconstruction de la grappe n&apos;est pas libre.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Impossible de migrer du type de grappe actuel vers le nouveau type.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>La migration a été suspendue.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>La migration a été annulée.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Échec de l&apos;opération&#xa0;! Supprimez d&apos;abord le disque virtuel de la grappe.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Le disque physique cible fait partie du disque virtuel et est fonctionnel.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Le disque physique indiqué est attribué à un disque virtuel.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Le nombre de disques physiques ne correspond pas au niveau RAID indiqué.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Le disque virtuel indiqué est fonctionnel.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Initialisation en arrière-plan (BGA) en cours.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Impossible de créer un disque virtuel avec un lecteur ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>La migration n&apos;est pas nécessaire.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Les disques physiques ne sont pas du même type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Aucun disque virtuel dans la grappe indiquée.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>L&apos;espace disque est trop faible pour servir de disque de secours.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Le disque est déjà attribué comme disque de secours d&apos;une grappe.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Un disque est manquant dans une grappe.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Erreur de paramètres.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Le disque physique n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>La grappe n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Le numéro du disque physique est erroné.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>La taille du disque virtuel est trop faible.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>N&apos;existe pas.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>L&apos;opération n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>La grappe n&apos;est pas dans un état normal.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Le nœud de périphérique du disque virtuel n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Aucun emplacement supplémentaire ne peut être ajouté.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Aucun disque virtuel pour la grappe.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Emplacement non valide pour le disque virtuel.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Espace insuffisant.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Seule une grappe en état normal peut être déplacée.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Nouvelle analyse ou retrait sécurisé des disques en cours.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Les grappes de plus de 16 To ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Droits insuffisants.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Erreur de chargement à l&apos;initialisation du serveur de streaming.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Erreur du serveur de streaming.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Paramètre saisi non valide.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Erreur dans la requête SQL.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>La base de données est verrouillée.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Erreur de base de données.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Échec du redémarrage du serveur de streaming.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;état du serveur de streaming.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Erreur réseau.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Échec de l&apos;allocation mémoire.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Échec de la création du thread ou de l&apos;événement.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Données de fichier inconnues.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Échec de la lecture du fichier.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Échec de l&apos;obtention des informations du fichier.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Aucun fichier correspondant trouvé.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Impossible d&apos;atteindre la position indiquée.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Échec de l&apos;obtention de la taille du flux.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Échec de l&apos;obtention de l&apos;en-tête du flux.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Erreur de dossier de fichiers.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Version non prise en charge.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Paramètres incorrects.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Erreur d&apos;opération sur le fichier vidéo.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Canal vidéo dans la vidéo.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Erreur de la bibliothèque d&apos;analyse d&apos;images.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Non initialisé.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Erreur de création du thread de détection des disques.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>L&apos;index doit être réparé.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Erreur d&apos;initialisation de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Erreur de création de l&apos;objet de gestion d&apos;index.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>La lecture doit être arrêtée.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Caméra non disponible.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Échec de la recherche de fichiers NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Échec de la recherche de fichiers NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Aucun fichier à lire.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Le lecteur n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Paramètres de lecture saisis non valides.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>La lecture n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Échec de la capture.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Échec de l&apos;extrait.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Échec de l&apos;obtention du flux.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Fichier introuvable pour le moment.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Échec de l&apos;initialisation du lecteur.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Caméra désactivée ou inexistante.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Aucune ressource d&apos;analyse de données.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>L&apos;entrée d&apos;alarme n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Opération annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Étiquette d&apos;enregistrement introuvable.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Échec de l&apos;insertion de l&apos;étiquette d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Échec de l&apos;obtention de la ressource de contrôle de lecture.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Échec de la recherche des fichiers intelligents.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Le DVR est hors ligne.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Le NVR est hors ligne.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Le module d&apos;aperçu n&apos;est pas initialisé.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Le flux n&apos;a pas été transmis au module d&apos;aperçu.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Le handle de la fenêtre est nul.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Cette fenêtre est déjà en aperçu.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Le canal ou le périphérique n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Périphérique non connecté ou échec de la connexion.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>L&apos;adresse du périphérique est erronée.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>L&apos;en-tête des données du flux est erroné.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Échec de la recherche des paramètres de streaming.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>L&apos;aperçu est démarré en mode canal.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>L&apos;aperçu est démarré en mode flux.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Échec de l&apos;obtention des données du périphérique multimédia.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>L&apos;aperçu n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Handle erroné.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Le son est en cours de lecture.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Échec du démarrage de la lecture du son.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Ce flux ne lit pas de son.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Échec de l&apos;arrêt de la lecture du son.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>L&apos;enregistrement a déjà démarré.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>L&apos;enregistrement n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Cette opération n&apos;est pas prise en charge par le streaming.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Le canal n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Flux non obtenu.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Le périphérique n&apos;a pas de jeu de capacités image.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Périphérique non connecté.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Échec DNS du périphérique.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Échec de la connexion au périphérique.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Paramètres saisis du périphérique non valides.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Le nom du périphérique, ou l&apos;adresse et le port du périphérique, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Le nom du périphérique, ou l&apos;identifiant du périphérique, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Index de canal hors limites.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Index de périphérique hors limites.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Le périphérique n&apos;est pas un équipement d&apos;encodage.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Le périphérique existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Nom de canal saisi non valide.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Vitesse PTZ non valide.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Index de préréglage hors limites.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Le canal est vide.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Le canal n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>La caméra existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Paramètres saisis du groupe non valides.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Les index de groupe ne peuvent pas être identiques.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Index de caméra hors limites.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Paramètres saisis de la caméra non valides.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Décodeur non connecté.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Échec DNS du décodeur.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Échec de la connexion au décodeur.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Paramètres saisis du décodeur non valides.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Le nom du décodeur, ou l&apos;adresse et le port du décodeur, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Le nom du décodeur, ou l&apos;identifiant du décodeur, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Index de canal du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Index de sortie du décodeur hors limites.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Index de décodeur hors limites.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Le périphérique n&apos;est pas un décodeur.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Le décodeur existe déjà.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Type de connexion du décodeur inconnu.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Paramètres saisis de la sortie du décodeur non valides.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Échec de l&apos;obtention de la résolution.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Paramètres saisis de la carte électronique non valides.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Paramètres saisis du point actif non valides.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR non connecté.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Échec DNS du NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Échec de la connexion au NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Paramètres saisis du NVR non valides.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Le nom du NVR, ou l&apos;adresse et le port du NVR, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Le nom du NVR, ou l&apos;identifiant du NVR, ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Index de NVR hors limites.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Le périphérique n&apos;est pas un NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Le NVR existe déjà.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Paramètres saisis du serveur de streaming non valides.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>L&apos;adresse et le port du serveur de streaming ne peuvent pas être en double.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Ce nom de serveur de streaming est déjà utilisé.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Cette adresse de serveur de streaming est déjà utilisée.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Adresse du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Nom d&apos;utilisateur du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Mot de passe du serveur SMTP non valide.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Adresse e-mail du destinataire non valide.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Adresse e-mail de l&apos;expéditeur non valide.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Chemin des fichiers vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Chemin des fichiers de capture non valide.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Chemin des fichiers de configuration distante non valide.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Chemin du fichier son de détection de mouvement non valide.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme d&apos;anomalie vidéo non valide.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme d&apos;entrée d&apos;alarme non valide.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Chemin du fichier son d&apos;alarme d&apos;anomalie périphérique non valide.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Nom d&apos;utilisateur non valide.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Droits utilisateur saisis non valides.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Erreur de niveau utilisateur saisi.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Le niveau utilisateur n&apos;a pas ce droit.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>La caméra n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Le périphérique n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Échec de la suppression du fichier de capture&#xa0;!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Échec de la suppression du fichier téléchargé/extrait&#xa0;!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Anomalie logique de la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Échec de la comparaison des bases de données&#xa0;!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Échec de la requête de base de données&#xa0;!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Échec de la création de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Échec de l&apos;ajout des pièces jointes.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail&#xa0;: nom du serveur SMTP introuvable.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail&#xa0;: le serveur SMTP a refusé la connexion.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail&#xa0;: échec de la connexion sécurisée (TLS) au serveur SMTP.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail&#xa0;: le serveur SMTP a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail&#xa0;: le serveur SMTP n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Échec de l&apos;obtention des informations du matériel.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Impossible d&apos;obtenir un canal de décodage activé&#xa0;!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Code d&apos;erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Armer</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Désarmer</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Échec du remplacement de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Échec de la mise à niveau de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Échec de la mise à niveau de la base de données, code d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: version de base de données non valide. Chemin de la base de données&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: sa version est plus récente que la base de référence.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Échec de l&apos;importation de la base de données&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Échec de l&apos;importation de la base de données, code d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Échec de la copie de la base de référence&#xa0;: elle n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Échec de la copie de la base de référence&#xa0;: copie impossible.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>L&apos;application doit réparer une base de données.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>Configuration du serveur SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Débit max.&#xa0;:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbit/s</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Le port du périphérique doit être compris entre 2000 et 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Le périphérique a signalé le port %1, hors de la plage 1-65535.</translation>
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
        <source>Please select a device.</source>
        <translation>Veuillez sélectionner un périphérique.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>L&apos;adresse IP ne peut pas être vide.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Adresse IP incorrecte.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Le masque de sous-réseau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Masque de sous-réseau incorrect.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Paramètres réseau modifiés avec succès.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Échec de la modification des paramètres réseau&#xa0;!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Mot de passe par défaut restauré.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Échec de la restauration du mot de passe par défaut&#xa0;!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Le périphérique a signalé un port hors de la plage 1-65535.</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Voulez-vous vraiment ajouter ce périphérique&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Voulez-vous vraiment ajouter ces périphériques&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Surveillance des périphériques en ligne</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version logicielle&#xa0;:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>N° de série du périphérique&#xa0;:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Informations réseau</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Mot de passe pour modifier les informations réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Restaurer le mot de passe par défaut</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Actualiser (Pexd se met à jour toutes les 15 secondes)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner un périphérique</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type de périphérique</translation>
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
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Sauvegarde distante</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Périphérique de sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Espace libre&#xa0;: 1000 Mo</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Espace requis pour la sauvegarde&#xa0;: 1000,00 Mo</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Lecteur de sauvegarde</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Obtenir les infos disque</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Caméra </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur&#xa0;:</translation>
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
        <source>Verify:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Droits</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuration du serveur de streaming</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Configuration des ports</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Port d&apos;écoute RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Port privé&#xa0;:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Limite haute du pool de ports&#xa0;:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Limite basse du pool de ports&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Configuration des canaux</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Tous</translation>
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
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Sélection du modèle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Capture planifiée</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Capture sur événement</translation>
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
        <source>Alarm Template</source>
        <translation>Modèle d&apos;alarme</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Modèle%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Modification des modèles</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Le nom du modèle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Ce nom de modèle existe déjà.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Le modèle de planning a été modifié, voulez-vous l&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Voulez-vous changer de modèle&#xa0;?</translation>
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
        <translation>Événement</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Fichier de capture d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Aucun droit d&apos;e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail envoyé.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Résultat de l&apos;envoi de l&apos;e-mail inconnu (le serveur n&apos;a pas répondu après le message).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Type d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Heure de connexion&#xa0;:</translation>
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
        <translation>Réseau</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Ressources système insuffisantes, tous les aperçus vont être arrêtés.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Copie de la configuration du flux</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Copier vers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Toutes les caméras</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Aucun droit d&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>Paramètres UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Activer UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Type de port&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Port RTSP&#xa0;:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>État du port&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Le port du serveur doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Le port RTSP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Type de port</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP externe</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Port externe</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>État du port</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Port RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Le port HTTP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Le port du serveur doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Le port RTSP doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Activer le jour férié</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Nom du jour férié&#xa0;:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Dernier</translation>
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
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Chemin du fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Veuillez créer un super utilisateur pour la connexion.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Super utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Tous les utilisateurs</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Panneau de
configuration</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de configuration</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Vue
principale</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Vue principale (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Vue principale (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Vue principale (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Vue carte
électronique</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Vue carte électronique</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Recherche
d&apos;événements</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Import de
caméras</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Import de caméras</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Recherche dans
le journal local</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Recherche dans le journal local</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gestion des
utilisateurs</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Gestion des
périphériques</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Gestion des périphériques</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Configuration
des caméras</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration des caméras</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Options
système</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Options système</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Événements
d&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Événements d&apos;alarme</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Gestion
des NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Gestion des NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Serveur de
streaming</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Gestion des serveurs de streaming</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Mur
d&apos;images</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Mur d&apos;images</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Gestion des
décodeurs</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Gestion des décodeurs</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Gestion
des écrans</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Gestion des écrans</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Nombre de caméras gérées&#xa0;:</translation>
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
        <translation>Panneau de configuration</translation>
    </message>
</context>
</TS>
