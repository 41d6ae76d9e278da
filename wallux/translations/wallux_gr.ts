<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Διαμόρφωση μεγάλης οθόνης μήτρας</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Διαμόρφωση μεγάλης οθόνης αποκωδικοποιητή</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Προσθήκη οθόνης</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Γραμμή:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Στήλη:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Διαμόρφωση εισόδων</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικός τομέας</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Όνομα συσκευής / Αρ. σειράς</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Ανάγνωση...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Παράμετροι αποκωδικοποιητή</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Διαμόρφωση οθόνης</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Διαχείριση οθονών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Προειδοποίηση</translation>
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
        <translation>Διαμόρφωση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Αριθμός καναλιών:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Αριθμός εισόδων συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Αριθμός εξόδων συναγερμού:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Πληροφορίες έκδοσης</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Έκδοση αποκωδικοποίησης:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Έκδοση πίνακα:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Έκδοση υλικού:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Αρ. συσκευής</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Τύπος κάρτας δικτύου:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Διεύθυνση IP συσκευής:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Αυτόματη λήψη</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Θύρα συσκευής:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Θύρα HTTP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Προεπιλεγμένη πύλη:</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Για προχωρημένους:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Ρυθμίσεις εισόδων συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Όνομα συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Κατάσταση συναγερμού:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Ενεργοποίηση ενεργειών συναγερμού</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Πρόγραμμα συναγερμού, έως 8 περίοδοι ανά ημέρα</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Ενέργειες συναγερμού</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Ενεργ. εγγραφής, συσχέτιση PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Ρυθμίσεις εξόδων συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Έξοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Υπάρχουν 8 χρονικές περίοδοι όπλισης ανά ημέρα· ο συναγερμός ισχύει μόνο εντός αυτών.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Τύπος ανωμαλίας:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Τρόπος χειρισμού συναγερμού</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική ειδοποίηση</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Τρόπος αναζήτησης:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Υποτύπος:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Ρυθμίσεις RS-232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bit ανά δευτερόλεπτο:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Bit δεδομένων:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Bit τερματισμού:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Ισοτιμία:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Έλεγχος ροής:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Λειτουργία εργασίας:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Διαμόρφωση επανεκκίνησης</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Ημέρα:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Λεπτό:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Αρχείο αναβάθμισης:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Εισαγωγή διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Εξαγωγή διαμόρφωσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Βιντεοτοίχος</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Οθόνη:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Έλεγχος οθόνης 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Οθόνη μήτρας 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Σκηνή:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>προεπιλεγμένη διάταξη</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Μεγάλο</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Πληροφορίες αποκωδικοποιητή</translation>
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
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Ανάλυση αποκωδ.:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Όνομα σκηνής:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Όνομα σκηνής:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Μορφή βίντεο:</translation>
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
        <translation>Μορφή εμφάνισης:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Ενημέρωση λογότυπου</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Θέση:</translation>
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
        <translation>Αναλαμπή</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>Ο αποκωδικοποιητής δεν έχει ελεύθερο κανάλι αποκωδικοποίησης για αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Κανένα κανάλι αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Έναρξη αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Διακοπή αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη αποκωδικοποίησης εναλλαγής</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Διακοπή αποκωδικοποίησης εναλλαγής</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Σίγαση ήχου</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Κατάσταση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Αποστολή λογότυπου</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Εμφάνιση λογότυπου</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Απόκρυψη λογότυπου</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Ρύθμιση εικόνας</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Παράθυρο στο προσκήνιο</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Τροποποίηση πληροφοριών οθόνης</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>διαγραφή διαμόρφωσης</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Κατάσταση αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Όνομα αποκωδικοποιητή:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Ετικέτα κειμένου</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Τροποποίηση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Διαγραφή αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Διαμόρφωση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Διαμόρφωση οθόνης</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Προσθήκη οθόνης</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Τροποποίηση οθόνης</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Αφαίρεση οθόνης</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Στήλη</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Αποτυχία μετακίνησης παραθύρου</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Πληροφορίες οθόνης</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Οι γραμμές πρέπει να είναι από 1 έως 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Οι στήλες πρέπει να είναι από 1 έως 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Προσθήκη πληροφοριών οθόνης</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Τροποποίηση πληροφοριών οθόνης</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Το ψευδώνυμο δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Ο αριθμός γραμμής πρέπει να είναι από 1 έως %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Ο αριθμός στήλης πρέπει να είναι από 1 έως %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Ο αριθμός οθονών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Αποτυχία αποθήκευσης.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>αμετάβλητο</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Θύρα διακομιστή:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Το ψευδώνυμο δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Αυτή η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Ο αριθμός αποκωδικοποιητών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Δεν υπάρχει δικαίωμα διαχείρισης αποκωδικοποιητών.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>ο σειριακός αριθμός συσκευής δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Αποτυχία προσθήκης (αποτυχία σύνδεσης)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Η συσκευή που προσθέσατε δεν είναι αποκωδικοποιητής!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Η διεύθυνση DNS δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση DNS δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Αυτός ο αποκωδικοποιητής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Ο σειριακός αριθμός αποκωδικοποιητή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Αποτυχία τροποποίησης!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Αποτυχία τροποποίησης (αποτυχία σύνδεσης)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Ενεργή συσκευή</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Κατάσταση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Αχρησιμοποίητο</translation>
    </message>
    <message>
        <source>used</source>
        <translation>σε χρήση</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>ιδιόκτητο 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Τυπικό H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Αρχική ροή</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Άγνωστος τύπος</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Ιδιόκτητος τύπος</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Χωρίς πακετοποίηση</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Δίκτυο </translation>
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
        <translation>Είσοδος συναγερμού </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Ανωμαλία </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Άλλο </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Ο αριθμός συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Αυτόματο</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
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
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> Διεύθυνση IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Φυσική διεύθυνση</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Ανά τύπο</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Ανά ώρα</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Ανά τύπο και ώρα</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Κύριος τύπος</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Υποτύπος</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Απομακρυσμένος χειριστής</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Τοπικός χειριστής</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Διεύθυνση απομακρυσμένου κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Περιττή</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Άρτια</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Υλικό</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Διαφανές κανάλι</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Άνοιγμα αρχείου αναβάθμισης</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Αρχεία αναβάθμισης</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Εμφάνιση πληροφοριών συσκευής, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>όπως τύπος συσκευής, αριθμός καναλιών κ.λπ.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Διαμόρφωση γενικών παραμέτρων συσκευής </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(π.χ. όνομα συσκευής, αριθμός συσκευής κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Διαμόρφωση παραμέτρων δικτύου </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(π.χ. διεύθυνση IP, θύρα κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Διαμόρφωση παραμέτρων εισόδων/εξόδων συναγερμού </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(π.χ. ενέργειες κατά τον συναγερμό, πρόγραμμα όπλισης εισόδων/εξόδων συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ανάθεση δικαιωμάτων χειρισμού σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών για κάθε τύπο ανωμαλίας της συσκευής.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή καταγραφών.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Διαμόρφωση άλλων παραμέτρων. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Αποτυχία ανάγνωσης παραμέτρων.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Αποτυχία αποθήκευσης, αιτία: λάθος ID χρήστη.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Αποτυχία αποθήκευσης αποκωδικοποιητή, αιτία: δεν υπάρχει δικαίωμα.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Επιτυχής επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Αποτυχία επανεκκίνησης!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Αποτυχία αποθήκευσης! Στοιχείο με σφάλμα:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Η συσκευή αναβαθμίζεται. Περιμένετε.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγμένες ρυθμίσεις;</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Πρότυπο ημέρας</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Εργάσιμη ημέρα</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Πρότυπο%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Διατηρούνται μόνο 8 χρονικές περίοδοι ανά ημέρα.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Ενέργειες εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Αναλογική έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Έξοδος συναγερμού IP </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Έναρξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Λήξη ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Έναρξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Λήξη παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Απώλεια σήματος</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Δίσκος πλήρης</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη δίσκου</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Βλάβη εγγραφής</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Αποσύνδεση σύνδεσης κάμερας IP</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Ανωμαλία εισόδου βίντεο</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>Διπλή διεύθυνση IP κάμερας IP</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Μη κανονικός τερματισμός</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Τοπική επανεκκίνηση συσκευής</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Τοπική σύνδεση</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Τοπική αποσύνδεση</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Τοπική αναπαραγωγή ανά αρχείο</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Τοπική αναπαραγωγή ανά ώρα</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Τοπική έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Τοπική διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Τοπική προβολή</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Τοπική διαμόρφωση ώρας</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Τοπική αναβάθμιση</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Τοπική εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Τοπική μορφοποίηση δίσκου</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Τοπική εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Τοπική εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Τοπικό αντίγραφο ασφαλείας αρχείων</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Τοπικό κλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Τοπικό ξεκλείδωμα αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Τοπική χειροκίνητη διαγραφή και ενεργοποίηση συναγερμού</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Τοπική προσθήκη κάμερας IP</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Τοπική διαγραφή κάμερας IP</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Τοπική διαμόρφωση κάμερας IP</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Τοπική έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Τοπική διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Ώρα έναρξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Ώρα λήξης τοπικού αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Τοπική προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Τοπική διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Τοπική διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Απομακρυσμένη σύνδεση</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Απομακρυσμένη αποσύνδεση</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Απομακρυσμένη έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Απομακρυσμένη διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Δημιουργία διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Αποσύνδεση διαφανούς καναλιού</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Απομακρυσμένη λήψη παραμέτρων</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Απομακρυσμένη λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Απομακρυσμένη όπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Απομακρυσμένη αφόπλιση λογισμικού</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Απομακρυσμένη επανεκκίνηση</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Λήξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή ανά αρχείο</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Απομακρυσμένη αναπαραγωγή ανά ώρα</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Απομακρυσμένη μορφοποίηση δίσκου</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Απομακρυσμένος τερματισμός</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Απομακρυσμένο κλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Απομακρυσμένο ξεκλείδωμα αρχείου</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Απομακρυσμένη εισαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Απομακρυσμένη εξαγωγή αρχείων εγγραφής</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Απομακρυσμένος χειροκίνητος συναγερμός</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Απομακρυσμένη προσθήκη κάμερας IP</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Απομακρυσμένη διαγραφή κάμερας IP</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Απομακρυσμένη διαμόρφωση κάμερας IP</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Επανεκκίνηση έξυπνης βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Απομακρυσμένη προσθήκη δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαγραφή δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Απομακρυσμένη διαμόρφωση δίσκου δικτύου</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Πληροφορίες δίσκου</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Πληροφορίες SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Λήξη χρόνου εγγραφής</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Σύνδεση συσκευής με το άκρο (κάμερα IP κ.λπ.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Αποσύνδεση συσκευής από το άκρο (κάμερα IP κ.λπ.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Πληροφορίες δίσκου δικτύου</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Πληροφορίες RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης καταγραφών.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Αποτυχία αναβάθμισης αποκωδικοποιητή!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Δεν υπάρχει δικαίωμα αναβάθμισης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Επιτυχής αναβάθμιση. Θα ισχύσει μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Αποτυχία αναβάθμισης!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Διακοπή δικτύου, άγνωστη κατάσταση.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Η γλώσσα του αρχείου αναβάθμισης δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Επανεκκίνηση αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε τον αποκωδικοποιητή;</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Επαναφορά αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Δεν υπάρχει δικαίωμα επαναφοράς εργοστασιακών ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Αποτυχία επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>Έγινε επαναφορά εργοστασιακών ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Έγινε επαναφορά εργοστασιακών ρυθμίσεων. Απαιτείται επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Εξαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Αποτυχία εξαγωγής απομακρυσμένου αρχείου διαμόρφωσης!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη. Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Αποτυχία αφαίρεσης απομακρυσμένου αρχείου διαμόρφωσης!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εξήχθη!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Εισαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εισήχθη! Η συσκευή επανεκκινείται!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εισήχθη! Θα ισχύσει μετά την επανεκκίνηση</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα συσκευής δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Ο αριθμός συσκευής πρέπει να είναι 1-255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι 2000-65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Η μάσκα υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα συναγερμού δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Ρυθμίσεις DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Επισκέπτης</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Παράμετροι χρήστη</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Ο αριθμός χρηστών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Δεν είναι δυνατή η διαγραφή του διαχειριστή.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Δεν είναι δυνατή η διαγραφή χρήστη που χρησιμοποιείται.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Αποτυχία αποθήκευσης.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Ο αριθμός αποκωδικοποιητών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Δεν υπάρχει δικαίωμα διαχείρισης αποκωδικοποιητών.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Ενεργή συσκευή</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Προσθήκη αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Ρυθμίσεις σύνδεσης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Διαγραφή του επιλεγμένου αποκωδικοποιητή;</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>Η απομακρυσμένη διαμόρφωση του αποκωδικοποιητή δεν είναι διαθέσιμη.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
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
        <translation>Αυτόματη σάρωση</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Ίριδα</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Υαλοκαθαριστήρας</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Κλήση προεπιλογής</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Προσθήκη/τροποποίηση προεπιλογής</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση προεπιλογής</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Κλήση περιπολίας</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Κλήση μοτίβου</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Διακοπή μοτίβου</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Έναρξη εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Διακοπή εγγραφής μοτίβου</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Προεπιλογή </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Πληροφορίες οθόνης</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Η έξοδος χρησιμοποιείται ήδη για ένωση οθονών.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>μπορεί να υπάρχει μόνο μία από τις VGA0x και HDMI0x.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>ο αποκωδικοποιητής χρησιμοποιείται.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Το σύστημα αποκωδικοποίησης του BNC1 χρησιμοποιείται για τη μεγάλη οθόνη, το BNC2 δεν μπορεί να χρησιμοποιηθεί</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>Το KX7730 υποστηρίζει μόνο μία έξοδο κάθε φορά.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>αποτυχία ρύθμισης πληροφοριών αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Τροποποίηση πληροφοριών εξόδου αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Τροποποίηση πληροφοριών αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Λήψη κατάστασης αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Τροποποίηση πληροφοριών ανάλυσης αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Αποτυχία λήψης πληροφοριών αποκωδικοποιητή</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Αποτυχία αρχικοποίησης διαμόρφωσης οθονών</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Ο αριθμός οθονών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το επιλεγμένο φόντο;</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Αποτυχία διαγραφής.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Το ψευδώνυμο δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Κανένα σφάλμα</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Αντιγραφή σκηνής σε</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Η σκηνή αποθηκεύτηκε!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Αποτυχία αποθήκευσης σκηνής!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Κάμερα (χωρίς όνομα)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Κάμερα %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Αποστολή λογότυπου</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Άνοιγμα αρχείου λογότυπου</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Αρχεία εικόνας (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Η θέση δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Αποτυχία ενημέρωσης λογότυπου, ελέγξτε το αρχείο!</translation>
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
        <translation>Έναρξη αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Διακοπή αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη εναλλαγής</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Παύση εναλλαγής</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Χρήση σε προβολή</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Χρήση σε συναγερμό</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Επαναφορά ελεγκτή οθόνης</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Σφάλμα βάσης δεδομένων.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Εναλλαγή %n κάμερας</numerusform>
            <numerusform>Εναλλαγή %n καμερών</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Καμία κάμερα</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Αδυναμία σύνδεσης</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Αποκωδικοποίηση</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 κανάλι %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Έναρξη δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Διακοπή δυναμικής αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Ο αποκωδικοποιητής δεν ξεκίνησε εναλλαγή σε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Έναρξη αποκωδικοποίησης εναλλαγής</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Ο αποκωδικοποιητής δεν έθεσε σε παύση την εναλλαγή σε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Διακοπή αποκωδικοποίησης εναλλαγής</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Διαίρεση παραθύρου αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>αποτυχία ρύθμισης πληροφοριών αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Αποτυχία ελέγχου εμφάνισης!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Ενεργοποίηση ήχου αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Σίγαση ήχου αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>Η ομάδα δεν έχει κάμερες για εναλλαγή.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Το κανάλι μηδέν δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Η έξοδος δεν έχει συσχετισμένους πόρους. Εκχωρήστε ξανά τους πόρους.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Αποτυχία σύνδεσης στον αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Δεν υπάρχει κενό επίπεδο αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Αποτυχία ανοίγματος κινητού παραθύρου</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Αποτυχία έναρξης δυναμικής αποκωδικοποίησης.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Έναρξη δυναμικής αποκωδικοποίησης συναγερμού</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να είναι κανονικές οθόνες!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να έχουν πληροφορίες εξόδου!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να έχουν μία διαίρεση!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Από τις εξόδους BNC μόνο η BNC1 μπορεί να ενωθεί στην οθόνη!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να ανήκουν στον αποκωδικοποιητή μήτρας!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να ανήκουν στην ίδια μήτρα!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>Το BNC2 χρησιμοποιείται, το υποσύστημα αποκωδικοποίησης του BNC1 δεν μπορεί να χρησιμοποιηθεί ως μεγάλη οθόνη.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Όλες οι υπο-οθόνες πρέπει να ανήκουν στον ίδιο αποκωδικοποιητή!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Η λειτουργία δεν υποστηρίζεται! (Λειτουργίες: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Το %1 δεν μπορεί να ενώσει οθόνες: μόνο αποκωδικοποιητής της σειράς ένωσης ενώνει τις εξόδους του σε μεγάλη οθόνη.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Ο αποκωδικοποιητής δεν μπορεί να ενώσει οθόνες: μόνο αποκωδικοποιητής της σειράς ένωσης ενώνει τις εξόδους του σε μεγάλη οθόνη.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Ένωση οθονών</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Θέλετε να ενώσετε τις οθόνες;</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Αποτυχία ένωσης μεγάλης οθόνης</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Η έξοδος έχει εκχωρηθεί σε αποκωδικοποίηση καναλιών. Διαμορφώστε ξανά την έξοδο</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Ανεπαρκής αριθμός οθονών για τη μεγάλη οθόνη.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Αποτυχία λήψης πληροφοριών αποκωδικοποιητή</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Αποτυχία λήψης πληροφοριών οθόνης!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Τροποποίηση οθόνης</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Αποτυχία τροποποίησης πληροφοριών οθόνης!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Αποτυχία αλλαγής σκηνής!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Αντιγραφή σκηνής σε</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Αρχικοποίηση σκηνής</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Αποτυχία αρχικοποίησης σκηνής!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Η σκηνή αρχικοποιήθηκε!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Μετονομασία σκηνής</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Αποτυχία μετονομασίας σκηνής!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Αριθμός καναλιού</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Κατάσταση αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Τύπος αποκωδικοποίησης</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Τύπος πακέτου</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>Fps αποκωδ.</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>Fps εμφάνισης</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Φορτίο CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Αυτή η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Αυτές οι συσκευές υπάρχουν ήδη.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτή τη συσκευή;</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτές τις συσκευές;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Διαγραφή μεγάλης οθόνης μήτρας</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Διαγραφή κινητού παραθύρου μήτρας</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Διαγραφή μεγάλης οθόνης αποκωδικοποιητή</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Ρύθμιση εικόνας</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Τρέχουσα θέση:</translation>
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
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Απομακρυσμένη διαμόρφωση</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Ενεργές συσκευές</translation>
    </message>
</context>
</TS>
