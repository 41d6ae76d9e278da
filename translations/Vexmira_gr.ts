<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Επιλέξτε ένα απόσπασμα.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου ασφαλείας αρχείων εγγραφής.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Ιδιωτικός τομέας</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>Προσθήκη κάμερας IP τρίτου</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Ψευδώνυμο:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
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
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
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
        <source>Factory Type:</source>
        <translation>Κατασκευαστής:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Αριθμός καναλιών:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αριθμός καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Εισαγωγή σε ομάδα</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Χωρίς προεγγραφή</translation>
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
        <source>15s</source>
        <translation>15 δευτ.</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Χωρίς όριο</translation>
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
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Η διάρκεια πρέπει να είναι από 0 έως 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Προηγμένη εγγραφή</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Προεγγραφή:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Μετεγγραφή:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Εφεδρική:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Εγγραφή ήχου:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>Ενεργοποίηση CABAC:</translation>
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
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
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
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Βίντεο &amp; ήχος</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Μεταβλ.</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Σταθερός</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>Το διάστημα I-καρέ πρέπει να είναι από 1 έως 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Ρυθμός bit:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>Το διάστημα I-καρέ δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Ο μέγ. ρυθμός bit δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Πλήρης ρυθμός</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>προσαρμοσμένο</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Προηγμένη ανάλυση</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Τύπος ροής:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Τύπος ρυθμού bit:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Τύπος καρέ:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>Διάστημα I-καρέ:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Τύπος κωδικοποίησης:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Πολυπλοκότητα κωδικοποίησης:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Ενεργοποίηση παράλειψης καρέ</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 δευτ.</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 δευτ.</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 δευτ.</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 δευτ.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 δευτ.</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Το διάστημα πρέπει να είναι από %1 έως %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Το πλήθος πρέπει να είναι από %1 έως %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Προηγμένη λήψη εικόνας</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Συνεχής:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Διάστημα:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Συμβάν:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Πλήθος:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>Η λειτουργική μονάδα βιντεοτοίχου δεν είναι εγκατεστημένη.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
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
        <source>Add succeed!</source>
        <translation>Επιτυχής προσθήκη!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Αποτυχία προσθήκης!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Συσκευές που απέτυχαν:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Ο αριθμός ομάδων έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός καμερών.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αριθμός καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Θύρα διακομιστή:</translation>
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
        <source>Device Domain Name:</source>
        <translation>Όνομα τομέα συσκευής:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προβολή ή εγγραφή. Διακόψτε το πριν συνεχίσετε!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Η συσκευή εκτελεί εκπομπή ενδοεπικοινωνίας. Διακόψτε την πρώτα.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Επιτυχής εισαγωγή!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Συσκευές των οποίων η εισαγωγή απέτυχε:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>αμετάβλητο</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>Διεύθυνση DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Αυτό το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Το αναγνωριστικό συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>Το αναγνωριστικό συσκευής δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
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
        <source>Logging in...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Προσθήκη...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 554 έως 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Το ψευδώνυμο δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Αυτό το ψευδώνυμο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Η IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Αυτή η IP υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Αποτυχία προσθήκης διακομιστή ροής!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Αποτυχία τροποποίησης διακομιστή ροής!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Αναλογική έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>Έξοδος συναγερμού IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το email;</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Ενεργοποίηση αυτόματης προβολής</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Διαγραφή πληροφοριών</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Σίγαση ήχου</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Απενεργοποίηση αυτόματης προβολής</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα χειρισμού βιντεοτοίχου.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τις πληροφορίες συναγερμών;</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τις πληροφορίες συμβάντων;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Καμία συσκευή σε όπλιση: δεν έρχονται συναγερμοί. Εργαλεία &gt; Όπλιση συσκευών.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Διαγραφή πληροφοριών</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Ενεργοποίηση αυτόματης προβολής</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Αυτόματη απόκρυψη</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Ανωμαλία βίντεο</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Ανωμαλία συσκευής</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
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
        <translation>Ώρα συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Πηγή συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Λεπτομέρειες συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Περιεχόμενο συναγερμού</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Εμφάνιση σε βιντεοτοίχο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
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
        <translation>Αποκωδικοποιητής</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Προβολή συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Διεύθυνση συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Τύπος συναγερμού:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Αποτυχία γρήγορης δημιουργίας συστοιχίας.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Η συσκευή δημιουργεί γρήγορα τη συστοιχία...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Η συστοιχία δημιουργήθηκε γρήγορα με επιτυχία.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Η γρήγορη δημιουργία συστοιχίας ολοκληρώθηκε με ανωμαλία.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Γρήγορη δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Ενέργειες βοηθητικού συναγερμού</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Φόρμα ενεργειών</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>κανόνας</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική ειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Συσχέτιση email</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Ειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Ασύρματος ηχητικός και οπτικός συναγερμός</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Λίστα ενεργειών</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Αναλογική έξοδος συναγερμού </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Ελεύθερος χώρος (MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Ενεργές συσκευές</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>Τα εργαλεία αυτής της σελίδας δεν περιλαμβάνονται σε αυτή την έκδοση.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Αδυναμία αναπαραγωγής του %1.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Αποτυχία έναρξης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Αποτυχία στιγμιότυπου!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Επιλογή αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Το αρχείο βίντεο δεν υποστηρίζει ήχο.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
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
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Παράθυρο αναπαραγωγής</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ταχύτητα</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>ώρα/ώρα</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Ρυθμίσεις Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Ενεργοποίηση Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Φιλικό όνομα:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Το φιλικό όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Αποτυχία έναρξης εκπομπής!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Η εκπομπή ξεκίνησε.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Η εκπομπή διακόπηκε.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργ.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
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
        <translation>Αυτόματος έλεγχος</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Ένα πάτημα</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Εσωτερικός χώρος</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Εξωτερικός χώρος</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Εξωτερικός αυτόματο</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Αυτόματο λάμπα νατρίου</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Αυτόματη ίριδα</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Χειροκίνητη ίριδα</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 δευτ.</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 δευτ.</translation>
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
        <source>15s</source>
        <translation>15 δευτ.</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 δευτ.</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 δευτ.</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 δευτ.</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Κανονική λειτουργία</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Λειτουργία ειδικού</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Αριστερά-δεξιά</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Πάνω-κάτω</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>Έξοδος BNC</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Αυτόματο * 8 (320000 μs)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Αυτόματο * 5 (200000 μs)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Αυτόματο * 4 (160000 μs)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Αυτόματο * 2 (80000 μs)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Ο χρόνος έκθεσης δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Αποτυχία αποθήκευσης παραμέτρων!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Ανωμαλία δικτύου, το %1 δεν μπόρεσε να λάβει το σύνολο δυνατοτήτων. Κωδικός σφάλματος: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Προεπιλογή.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Οι ρυθμίσεις άλλαξαν. Θέλετε να αποθηκευτούν;</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>Παράμετροι CCD</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Παράμετροι βίντεο</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Ισορροπία λευκού</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Έκθεση</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Φίλτρο ημέρας/νύχτας</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Διόρθωση γάμμα</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Ψηφιακή μείωση θορύβου</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Οπίσθιος φωτισμός</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Αντίθεση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Οξύτητα:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Απολαβή:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Λειτουργία ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Απολαβή R ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Απολαβή B ισορροπίας λευκού:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Λειτουργία έκθεσης:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Χρόνος έκθεσης:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Λειτουργία ίριδας:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Επίπεδο αυτόματης ίριδας:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>Λειτουργία WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>Επίπεδο WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>Επίπεδο WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>Αντίθεση WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Λειτουργία φίλτρου:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Ημέρα -&gt; Νύχτα:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Νύχτα -&gt; Ημέρα:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Χρόνος φίλτρου:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Διόρθωση γάμμα:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Επίπεδο διόρθωσης:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Ψηφιακή μείωση θορύβου:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>Επίπεδο DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>Χωρικό επίπεδο DNR:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>Χρονικό επίπεδο DNR:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Λειτουργία οπίσθιου φωτισμού:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Επίπεδο οπίσθιου φωτισμού:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Συχνότητα ρεύματος:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Κατοπτρισμός:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Ψηφιακό ζουμ:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Ανίχνευση νεκρών pixel:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Τοπική έξοδος:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Κωδικοποίηση γραμμής:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Μετάβαση λειτουργίας:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Λειτουργία σκηνής:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Επιτυχής εισαγωγή!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Έχει ήδη επιτευχθεί ο μέγιστος αριθμός καμερών.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Κανάλια που απέτυχαν:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Κάμερα01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Ιστορικό συναγερμών</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Διαγραφή συναγερμού</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Ημερολόγιο και ώρα</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Γρήγορη επιλογή</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει όλες τις προβολές εναλλαγής. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Κύρια προβολή: ζωντανή προβολή και αναπαραγωγή· λειτουργίες βίντεο </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(π.χ. λήψη εικόνας, εγγραφή, έλεγχος PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>Προβολή χάρτη: διαχείριση και εμφάνιση ηλεκτρονικών χαρτών και ενεργών σημείων· λειτουργίες χάρτη </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(π.χ. μεγέθυνση/σμίκρυνση χάρτη, προβολή ενεργών σημείων, εμφάνιση συναγερμών κ.λπ.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Αναζήτηση συμβάντων: αναζήτηση και αναπαραγωγή εγγραφών συμβάντων· λειτουργίες αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Αναπαραγωγή: αναζήτηση και αναπαραγωγή απομακρυσμένων εγγραφών· λειτουργίες αναπαραγωγής.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Προβολή βιντεοτοίχου: διαμόρφωση και χειρισμός του βιντεοτοίχου.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Εισαγωγή καμερών: προσθήκη, τροποποίηση και διαγραφή ομάδων· εισαγωγή/εξαγωγή καμερών.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Αναζήτηση τοπικής καταγραφής: αναζήτηση, προβολή και αντίγραφο ασφαλείας τοπικών καταγραφών (συναγερμών, ενεργειών, συστήματος).</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Διαχείριση χρηστών: προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ανάθεση δικαιωμάτων χειρισμού σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>Διαχείριση DVR: προσθήκη, τροποποίηση και διαγραφή συσκευών κωδικοποίησης· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(π.χ. δίκτυο, είσοδοι/έξοδοι συναγερμού, δίσκοι κ.λπ.) της συσκευής που προστέθηκε.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>Διαχείριση NVR: προσθήκη, τροποποίηση και διαγραφή διακομιστών αποθήκευσης· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(π.χ. πρόγραμμα εγγραφής, δίκτυο, δίσκοι κ.λπ.) του διακομιστή αποθήκευσης που προστέθηκε.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Διακομιστής ροής: προσθήκη, τροποποίηση και διαγραφή διακομιστών ροής· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(π.χ. θύρα RTSP, άνω/κάτω όριο θυρών κ.λπ.) του διακομιστή ροής που προστέθηκε.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Αποκωδικοποιητής υλικού: προσθήκη, τροποποίηση και διαγραφή αποκωδικοποιητών· διαμόρφωση παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(π.χ. δίκτυο, είσοδοι/έξοδοι συναγερμού, ανωμαλίες κ.λπ.) του αποκωδικοποιητή που προστέθηκε.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Διαμόρφωση κάμερας: διαμόρφωση παραμέτρων κάμερας </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(π.χ. ποιότητα εικόνας, πρόγραμμα εγγραφής, ανίχνευση κίνησης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Διαμόρφωση γενικών παραμέτρων </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(π.χ. διαδρομή αποθήκευσης αρχείων, ήχος συναγερμού, email κ.λπ.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Διαχείριση οθονών: προσθήκη, τροποποίηση και διαγραφή οθονών· διαμόρφωση παραμέτρων</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(π.χ. γραμμές ή στήλες της οθόνης κ.λπ.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Μη αρχικοποιημένο</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Αποτυχία δημιουργίας συστοιχίας!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Η συστοιχία δημιουργήθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Δημιουργία συστοιχίας</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Τύπος αρχικοποίησης:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Χωρητικότητα συστοιχίας (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Εκχωρημένο</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Μη εκχωρημένο</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Η χωρητικότητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Αποτυχία δημιουργίας εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος δημιουργήθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Η διαγραφή του εικονικού δίσκου θα προκαλέσει απώλεια όλων των δεδομένων του. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Αποτυχία διαγραφής εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Αποτυχία λήψης πληροφοριών εκχώρησης χωρητικότητας της συστοιχίας!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Αποτυχία λήψης πληροφοριών του εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Εικονικός δίσκος</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Όνομα εικονικού δίσκου:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Χωρητικότητα (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Τύπος αρχικοποίησης:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Αποτυχία εξαγωγής βάσης δεδομένων: αδυναμία πρόσβασης στο αρχείο. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Αποτυχία εξαγωγής βάσης δεδομένων: αδυναμία πρόσβασης στον φάκελο. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Αποτυχία εξαγωγής βάσης δεδομένων: το αρχείο βάσης δεδομένων δεν υπάρχει. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Αποτυχία εξαγωγής βάσης δεδομένων: τα αρχεία βάσης δεδομένων δεν υποβλήθηκαν σε επεξεργασία. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Αποτυχία εξαγωγής βάσης δεδομένων: αποτυχία συμπίεσης αρχείων. Κωδικός σφάλματος: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Δεν υπάρχει εισαγόμενη βάση δεδομένων. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Μη έγκυρες παράμετροι: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων: αποτυχία συμπίεσης αρχείων. Κωδικός σφάλματος: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Μη αναγνωρίσιμη βάση δεδομένων: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Δεν υπάρχουν αρχεία για εισαγωγή.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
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
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Η διεύθυνση διακομιστή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση διακομιστή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Το όνομα διακομιστή δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα διακομιστή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Το όνομα τομέα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα τομέα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1 λεπ.</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Διαμόρφωση παραμέτρων ATM.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Ανάλυση πακέτων</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Ανάλυση πληροφοριών συναλλαγών</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Διαμόρφωση παραμέτρων καναλιών συσκευής </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(π.χ. ενεργοποίηση/απενεργοποίηση αναλογικής κάμερας, προσθήκη/αλλαγή/διαγραφή κάμερας IP κ.λπ.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργ.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Ο αριθμός καναλιών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>Παράμετροι κάμερας IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το κανάλι;</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Το κανάλι είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>Διαμόρφωση δικτύου κάμερας IP</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>Διαμόρφωση κωδικού κάμερας IP</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Διαχείριση προσαρμοσμένων πρωτοκόλλων</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Αποτυχία αποθήκευσης! Στοιχείο με σφάλμα:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>Κωδικός κάμερας IP </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>Δίκτυο κάμερας IP </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης αρχείων.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Εμφάνιση πληροφοριών συσκευής, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Διαμόρφωση γενικών παραμέτρων συσκευής </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>Λειτουργία PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Λειτουργία κουτιού συναγερμού</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Βλάβη δίσκου</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Ασύρματος συναγερμός</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Αποτυχία ανάγνωσης παραμέτρων.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Οι ρυθμίσεις αποθηκεύτηκαν. Η συσκευή επανεκκινείται...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Αποστολή: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Λήψη: %1 kbps</translation>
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
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>Διαμόρφωση παραμέτρων εισόδων/εξόδων συναγερμού </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(π.χ. ενέργειες κατά τον συναγερμό, πρόγραμμα όπλισης εισόδων/εξόδων συναγερμού κ.λπ.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Ενέργειες εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Διατηρούνται μόνο 8 χρονικές περίοδοι ανά ημέρα.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Ασύρματος συναγερμός %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Ενέργειες συναγερμού PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Ενέργειες ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Ενέργειες συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Συναγερμός | Κίνηση</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Συναγερμός &amp; κίνηση</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Συνεχής λήψη εικόνας</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Αναζήτηση και προβολή των αρχείων εγγραφής μιας συσκευής.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Μπορείτε να επιλέξετε έως 20 αρχεία.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Επιλέξτε τουλάχιστον ένα αρχείο.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Μπορείτε να επιλέξετε έως 50 αρχεία.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Δεν υπάρχουν αρχεία καταγραφής για αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Δεν βρέθηκε αρχείο.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Αποτυχία αναζήτησης απομακρυσμένων στιγμιότυπων!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Μη μορφοποιημένος</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Κατάσταση SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Ασύμβατος</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Αναστολή</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Κανονικός και επεκτάσιμος</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Δεν βρέθηκε δίσκος </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ενεργός</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Αδρανοποίηση</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Σφάλμα αδρανοποίησης</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Μορφοποίηση δίσκου </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Ανάγνωση-εγγραφή</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Εφεδρικός δίσκος</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Δίσκος μόνο ανάγνωσης</translation>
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
        <translation>Εικονικός δίσκος</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. δίσκου</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Χωρητικότητα (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Ελεύθερος χώρος (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Αρ. ομάδας δίσκων</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Ιδιότητα</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Διαμόρφωση παραμέτρων σκληρών δίσκων.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Ρυθμίσεις δίσκων δικτύου</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>Ρυθμίσεις ομάδων δίσκων</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Ρυθμίσεις παράλειψης καρέ</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Αποτυχία λήψης πληροφοριών προσαρμογέα RAID!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Ρυθμίσεις συστοιχιών</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Η είσοδος στις ρυθμίσεις συστοιχιών θα επαναφέρει τις παραμέτρους δίσκων. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Ρυθμίσεις ορίου χώρου</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Χρήση eSATA και miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>Ρυθμίσεις ιδιοτήτων δίσκου</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Ιδιότητα ομάδας δίσκων</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Όριο χώρου</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Παράλειψη καρέ</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>Εναλλαγή RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Η εναλλαγή RAID θα ισχύσει μετά την επανεκκίνηση της συσκευής και θα κλείσει το παράθυρο διαμόρφωσης. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Αποτυχία αποθήκευσης πληροφοριών RAID!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Αποτυχία διαγραφής μη έγκυρων δίσκων.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Οι μη έγκυροι δίσκοι διαγράφηκαν με επιτυχία.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Θέλετε σίγουρα να μορφοποιήσετε τον επιλεγμένο δίσκο;</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>Ο δίσκος μορφοποιήθηκε. Θα ισχύσει μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή καταγραφών.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Αποτυχία ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Επιτυχές αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Επιλέξτε τουλάχιστον έναν δίσκο.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Αντίγραφο καταγραφής</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου αναβάθμισης δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Η διαδρομή αρχείου είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Αποτυχία αναβάθμισης!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Επιτυχής αναβάθμιση. Θα ισχύσει μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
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
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Το αρχείο δεν είναι υλικολογισμικό αυτής της συσκευής· διατηρείται το τρέχον υλικολογισμικό.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή ή άλλο άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Η γλώσσα του αρχείου αναβάθμισης δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Η συσκευή επανεκκινείται. Δοκιμάστε ξανά όταν επανέλθει.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Διαμόρφωση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε τη συσκευή;</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης συσκευής.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Αποτυχία επανεκκίνησης.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Επαναφορά συσκευής</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Έγινε επαναφορά εργοστασιακών ρυθμίσεων. Απαιτείται επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Εισαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Αποτυχία εισαγωγής απομακρυσμένου αρχείου διαμόρφωσης!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Εισαγωγή...</translation>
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
        <source>Export Remote Config File</source>
        <translation>Εξαγωγή απομακρυσμένου αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Αποτυχία εξαγωγής απομακρυσμένου αρχείου διαμόρφωσης!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Αποτυχία αφαίρεσης απομακρυσμένου αρχείου διαμόρφωσης!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Το απομακρυσμένο αρχείο διαμόρφωσης εξήχθη με επιτυχία!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>Το MTU πρέπει να είναι από 500 έως 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>Η θύρα RTSP πρέπει να είναι από 1024 έως 65535 ή 554.</translation>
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
        <source>NTP Settings</source>
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις email</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>Ρυθμίσεις FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>Ρυθμίσεις SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>Ρυθμίσεις UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>Ρυθμίσεις PPPoE</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Ρυθμίσεις Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>Ρυθμίσεις QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>Ρυθμίσεις SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>Ρυθμίσεις HTTPS</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Αποτυχία αποθήκευσης, αιτία: λάθος ID χρήστη.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Αποτυχία αποθήκευσης, αιτία: δεν υπάρχει δικαίωμα.</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Η προεπιλεγμένη πύλη δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Ο αριθμός συσκευής πρέπει να είναι 1-255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι 2000-65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Η διεύθυνση πολυεκπομπής δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι 1-65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι 554 ή 1024-65535.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Ο μήνας έναρξης και λήξης της θερινής ώρας είναι ίδιος. Η ενέργεια απέτυχε.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Παράμετροι κλιμάκωσης</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Σύγχρονο </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Λειτουργία εξόδου μενού </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Κανάλια </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Διαχείριση προσαρμ. πρωτοκόλλων</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Δίκτυο </translation>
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
        <translation>Θερινή ώρα </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>Email </translation>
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
        <translation>Παράλειψη καρέ δίσκου</translation>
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
        <translation>Είσοδος συναγερμού </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Έξοδος συναγερμού </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>Δίσκος </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>Διαμόρφωση eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Λειτουργία αποθήκευσης </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Ομάδα δίσκων </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Όριο χώρου </translation>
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
        <source>Holiday </source>
        <translation>Αργία </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Κανάλι μηδέν</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>ATM </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Παράμετροι κλιμάκωσης: δεν υποστηρίζονται από τη συσκευή</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Οι παράμετροι θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Η συσκευή αναβαθμίζεται. Περιμένετε.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Θέλετε να βγείτε χωρίς να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγμένες ρυθμίσεις;</translation>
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
        <source>User Privilege</source>
        <translation>Δικαιώματα χρήστη</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ανάθεση δικαιωμάτων χειρισμού σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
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
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>Έναρξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Λήξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Έναρξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Λήξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Έναρξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Λήξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Έναρξη έξυπνου συναγερμού</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Λήξη έξυπνου συναγερμού</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Έναρξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Λήξη συναγερμού καναλιού IP</translation>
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
        <source>DCD Lost</source>
        <translation>Απώλεια DCD</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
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
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Σφάλμα λήψης εικόνας</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Ασυμφωνία προτύπου εξόδου βίντεο</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>Τοπική ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Τοπική διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Τοπική δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Τοπική διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Τοπική μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Τοπική ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Τοπική γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Τοπική δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Τοπική διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Τοπική επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Τοπική επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Τοπική αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Τοπική ενέργεια: επαναφορά κωδικού</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Τοπική ενέργεια: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Τοπική ενέργεια: έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Τοπική ενέργεια: διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Τοπική ενέργεια: διαχείριση ετικετών</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>Απομακρυσμένη ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Απομακρυσμένη διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Απομακρυσμένη δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Απομακρυσμένη διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Απομακρυσμένη μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Απομακρυσμένη ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Απομακρυσμένη γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Απομακρυσμένη δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Απομακρυσμένη διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Απομακρυσμένη επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Απομακρυσμένη επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Απομακρυσμένη ενέργεια: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Απομακρυσμένη ενέργεια: έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Απομακρυσμένη ενέργεια: διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Απομακρυσμένη ενέργεια: διαχείριση ετικετών</translation>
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
        <source>Start Capture</source>
        <translation>Έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Διαγραφή ληγμένων αρχείων εικόνας</translation>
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
        <source>Video Signal Exception</source>
        <translation>Ανωμαλία σήματος βίντεο</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Ανωμαλία εγγραφής | λήψης εικόνας</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Ανωμαλία συστοιχίας</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών για κάθε τύπο ανωμαλίας της συσκευής.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Κύριο CVBS</translation>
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
        <translation>Ο αριθμός συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(π.χ. όνομα συσκευής, αριθμός συσκευής κ.λπ.).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Μορφοποίηση δίσκου</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Αποτυχία μορφοποίησης δίσκου!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Η μορφοποίηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>Ο δίσκος μορφοποιήθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Αποτυχία μορφοποίησης δίσκου!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Δεν υπάρχει δικαίωμα μορφοποίησης δίσκου.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Σκληρός δίσκος </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Ρυθμίσεις αργιών.</translation>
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
        <source>30m</source>
        <translation>30 λεπ.</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 λεπ.</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 λεπ.</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 λεπ.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Διαμόρφωση άλλων παραμέτρων. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Αποτυχία αναζήτησης απομακρυσμένων αρχείων!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Δεν βρέθηκε αρχείο!</translation>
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
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης καταγραφών.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Χρήση πόρων δικτύου.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>όπως τύπος συσκευής, αριθμός καναλιών, αριθμός δίσκων κ.λπ.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>συνάθροιση:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Πλήρης ρυθμός</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Χωρίς εναλλαγή</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 δευτ.</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 δευτ.</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 δευτ.</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Ρυθμίσεις καναλιού μηδέν.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Ρυθμίσεις εναλλαγής καναλιών</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Ακύρωση της αναβάθμισης; Η συσκευή διατηρεί το υλικολογισμικό που εκτελεί.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Η αναβάθμιση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Αντίγραφο καταγραφής συσκευής</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Λίστα δίσκων:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Ελεύθερος χώρος: 1000 MB</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Αποτυχία λήψης πληροφοριών διαθέσιμων δίσκων αντιγράφου ασφαλείας!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Ανωμαλία κατά το αντίγραφο ασφαλείας αρχείων!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Ανεπαρκής χώρος, η ενέργεια δεν μπορεί να συνεχιστεί.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Η συσκευή αντιγράφου ασφαλείας δεν υπάρχει</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Η συσκευή δεν έχει καταγραφή</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Αποτυχία αντιγράφου ασφαλείας αρχείων!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Σύνδεση...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Αποτυχία προσθήκης!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προβολή ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Ο αριθμός ομάδων έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Ενεργές συσκευές</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Κατάσταση όπλισης</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευών</translation>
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
        <translation>Αποκωδικοποιητής</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Οπλισμένο</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Αφοπλισμένο</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών συσκευής.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Συνολική χωρητικότητα δίσκων (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Συνολικός ελεύθερος χώρος (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών χωρητικότητας δίσκων.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>συνάθροιση:</translation>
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
        <translation>Αποστολή: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Λήψη: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Η μέγ. χωρητικότητα εγγραφών &amp; εικόνων όλων των καναλιών υπερβαίνει τη συνολική χωρητικότητα δίσκων.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Όριο χώρου δίσκου</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Συνολικός χώρος:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Όριο για εγγραφές:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Όριο για εικόνες:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Τοπικά στιγμιότυπα</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Επιλέξτε μια εικόνα.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι κάτω από 5 MB.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα αρχεία;</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Αποτυχία αφαίρεσης αρχείου!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Μέγεθος (KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Ημ/νία δημιουργίας:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Ορισμένα αρχεία υπάρχουν ήδη. Θέλετε να αντικατασταθούν;</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Αρχεία εικόνας</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Αρχεία βίντεο</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>Το αρχείο αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Αρχεία:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Αποτυχία αποθήκευσης αρχείου!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Διαγραφή αρχείου</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά αποσπάσματα</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>Το μέγεθος των αρχείων πρέπει να είναι κάτω από 5 MB.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>απόσπασμα</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα αρχεία;</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Αποτυχία αφαίρεσης αρχείου!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Μέγεθος (MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Συσχετισμένη κάμερα</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Όνομα ενεργού σημείου</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Χρώμα ενεργού σημείου</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Όνομα ενεργού σημείου:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Συσχετισμένη κάμερα:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Χρώμα ενεργού σημείου:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Πληροφορίες χάρτη</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Άνοιγμα αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Η διαδρομή αρχείου είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Αυτό το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Αποτυχία φόρτωσης αρχείου χάρτη.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Συσχετισμένος χάρτης</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Όνομα ενεργής περιοχής</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Χρώμα ενεργής περιοχής</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Όνομα περιοχής:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Συσχετισμένος χάρτης:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Χρώμα ενεργής περιοχής:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Όνομα χάρτη:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Διαδρομή χάρτη:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Μαύρο</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Ήχος</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Επιτυχής επανασύνδεση.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Ανωμαλία ενδοεπικοινωνίας.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Χωρίστε πολλές λέξεις-κλειδιά με κενά.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Αναζήτηση ενεργού σημείου...</translation>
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
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Θα διαγραφούν τα ενεργά σημεία και οι ενεργές περιοχές αυτού του χάρτη. Θέλετε σίγουρα να διαγράψετε τον χάρτη;</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Δεν υπάρχει κάμερα.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Δεν υπάρχει κάμερα ή όλες οι κάμερες είναι ήδη συνδεδεμένες με ενεργά σημεία.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτό το ενεργό σημείο;</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Δεν υπάρχει χάρτης.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Δεν υπάρχει χάρτης ή όλοι οι χάρτες είναι ήδη συνδεδεμένοι με ενεργές περιοχές.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τις ενεργές περιοχές;</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>Ηλεκτρονικός χάρτης</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Βέλτιστο μέγεθος</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Το αρχείο χάρτη δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Αλλαγή χάρτη</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Προσθήκη κάμερας</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Επιστροφή στον γονικό χάρτη</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Διαγραφή συναγερμού</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>Αποτυχία δοκιμής email! Ελέγξτε τις ρυθμίσεις και την κατάσταση του δικτύου.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Τύπος χρήστη</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα SMTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Αποστολέας</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Παραλήπτης01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Παραλήπτης02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Παραλήπτης03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις email</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Ο SMTP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Το εύρος δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Η θύρα πρέπει να είναι 1-65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Ανωμαλία δικτύου.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα χρήστη δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Μη έγκυρη διεύθυνση.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Συσκευή </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> – επιτυχής συγχρονισμός ώρας.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> – αποτυχία συγχρονισμού ώρας.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Κανένα κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Κανένα κανάλι δεν έχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Αλλαγή καναλιού</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Επιλογή καναλιού</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένου στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Απομακρυσμένη λήψη εικόνας</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Κανάλι_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Σίγαση ήχου</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Ανωμαλία δικτύου κατά την αναπαραγωγή κατ&apos; απαίτηση, η αναπαραγωγή διακόπηκε.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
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
        <source>get stream timeout.</source>
        <translation>λήξη χρόνου λήψης ροής.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Το κανάλι μηδέν δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή και να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων εγγραφών</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Δεν βρέθηκαν αρχεία.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>Ε/Ε:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Λήξη:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Αποτελέσματα αναζήτησης</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Καρέ-καρέ εμπρός</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ανωμαλία λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Μέγεθος επιλεγμένων αρχείων:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Αρχείο:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Πρόοδος (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Εξαγωγή εικόνων: επιτυχία (%1), αποτυχία (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>Η θύρα FTP πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>Ο διακομιστής FTP δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>Η θύρα FTP πρέπει να είναι από 0 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>αμετάβλητο</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Διαγραφή κειμένου</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Αυτό το όνομα ομάδας υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Έναρξη οδηγού</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Τέλος</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Οδηγός</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Καλώς ορίσατε στον οδηγό προσθήκης καμερών παρακολούθησης του Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Αυτός ο οδηγός σάς βοηθά να προσθέσετε στο Vexmira τις κάμερες παρακολούθησης που χρειάζεται για την κανονική λειτουργία του.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Η κάμερα προστέθηκε με επιτυχία!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Παράλειψη καρέ δίσκου</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Κανονική εγγραφή:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Εγγραφή με παράλειψη καρέ:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Εικόνα:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>Ομάδα δίσκων </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>Ρυθμίσεις HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>Ενεργοποίηση HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Θύρα HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Αυτο-υπογεγραμμένο</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Αυτο-υπογεγραμμένο:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Όνομα υποκειμένου:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Αίτηση πιστοποιητικού</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Αίτηση πιστοποιητικού:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Υπογεγραμμένο πιστοπ.:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Υπογεγραμμένο πιστοποιητικό</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Πιστοποιητικό (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Δεν έχει εγκατασταθεί υπογεγραμμένο πιστοποιητικό.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Εγκατεστημένο: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Επιλέξτε πρώτα το αρχείο υπογεγραμμένου πιστοποιητικού.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Το αρχείο πιστοποιητικού δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Το αρχείο δεν είναι πιστοποιητικό.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Αποτυχία εγκατάστασης πιστοποιητικού.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Το πιστοποιητικό εγκαταστάθηκε.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Αποτυχία ανάγνωσης πιστοποιητικού.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Πιστοποιητικό (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Αποτυχία αποθήκευσης πιστοποιητικού.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Το πιστοποιητικό αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Το όνομα υποκειμένου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Το όνομα υποκειμένου είναι πολύ μεγάλο.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Επεξεργασία αργίας</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Το όνομα αργίας δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα αργίας δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Το όνομα αργίας είναι πολύ μεγάλο.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Πρώτη εβδομάδα </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Δεύτερη εβδομάδα </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Τρίτη εβδομάδα </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Τέταρτη εβδομάδα </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Τελευταία εβδομάδα </translation>
    </message>
    <message>
        <source>month</source>
        <translation>μήνας</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Όνομα αργίας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Ημ/νία έναρξης</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Ημ/νία λήξης</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Ενεργή περιοχή</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Μετάβαση στον χάρτη</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Διαγραφή συναγερμού</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>Η IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Οι αριθμοί θύρας πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Προσαρμοσμένο πρωτόκολλο</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Προσαρμοσμένο πρωτόκολλο:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Όνομα πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Παράμετροι κύριας ροής:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Τύπος μεταφοράς:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Διαδρομή πόρου:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Παράμετροι δευτερεύουσας ροής:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Ενεργοποίηση δευτερεύουσας ροής</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Προσαρμογή </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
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
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Προσαρμοσμένο πρωτόκολλο </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Το όνομα πρωτοκόλλου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Η θύρα κύριας ροής πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Η θύρα δευτερεύουσας ροής πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Το όνομα πρωτοκόλλου υπάρχει ήδη.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Όνομα τομέα</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>Διακομιστής IP</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>αμετάβλητο</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Δεν υπάρχει ελεύθερο κανάλι IP.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Η διεύθυνση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα τομέα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>Ο αριθμός καναλιού δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αριθμός καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Το όνομα συσκευής και ο σειριακός αριθμός δεν μπορούν να είναι και τα δύο κενά.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Το όνομα συσκευής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Δεν υπάρχει ελεύθερη θέση συσκευής IP.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Ο παλιός κωδικός που πληκτρολογήσατε δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>Ο κωδικός δεν μπορεί να υπερβαίνει τα 16 byte.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>Διαμόρφωση κάμερας IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Παράμετροι δικτύου</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Όνομα καν. IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>Κωδικός κάμερας IP</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Κωδικός χρήστη</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Όνομα καν. IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Παλιός κωδικός:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Νέος κωδικός:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Ο αριθμός ομάδων έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Αποτυχία δημιουργίας ομάδας!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης ομάδας.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Τροποποίηση ομάδας</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης ροής.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης ροής.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Αυτή η κάμερα είναι σε προβολή ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης ομάδας.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προβολή ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Θέλετε σίγουρα να γίνει διαγραφή;</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα χειρισμού ροών.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προβολή ή αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Αποτυχία μετακίνησης καμερών!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Η ομάδα έχει ήδη τον μέγιστο αριθμό καμερών.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Κάμερες που απέτυχαν:</translation>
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
        <source>Update Camera Name</source>
        <translation>Μετονομασία κάμερας</translation>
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
        <source>Update camera name failed!</source>
        <translation>Αποτυχία μετονομασίας κάμερας!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>Προσθήκη DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Επιλέξτε μια ομάδα.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Επιλέξτε μία μόνο ομάδα.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προσθήκης ομάδας.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Επιλέξτε κάμερα.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Μια κάμερα αυτής της ομάδας είναι σε προβολή. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>Τα επιλεγμένα κανάλια υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Η ομάδα είναι σε προβολή εναλλαγής. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Όλα τα κανάλια αυτής της συσκευής υπάρχουν ήδη στην ομάδα.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα τροποποίησης συσκευής.</translation>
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
        <source>No remove device privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αφαίρεσης συσκευής.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Ένα κανάλι αυτής της συσκευής είναι σε προβολή ή αναπαραγωγή. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Εισαγωγή ροών</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Εισαγωγή επιλογής</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Εισαγωγή όλων</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Το πληκτρολόγιο είναι σε λειτουργία εναλλαγής παραθύρων.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Το πληκτρολόγιο είναι σε λειτουργία ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>Το χειριστήριο είναι σε λειτουργία εναλλαγής παραθύρων.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>Το χειριστήριο είναι σε λειτουργία ελέγχου PTZ.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Ώρα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Όνομα ετικέτας:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Το όνομα ετικέτας δεν μπορεί να είναι κενό.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Τύπος καταγραφής:</translation>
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
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Πράξη</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Η αναζήτηση καταγραφών υποστηρίζεται μόνο εντός περιόδου ενός μήνα.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Αναζήτηση τοπικής καταγραφής</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Εμφανίζονται μόνο οι πρώτες 100000 εγγραφές. Περιορίστε την αναζήτηση.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Δεν υπάρχει καταγραφή για αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Αντίγραφο τοπικής καταγραφής</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Εγγραφή...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Επιτυχές αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Αποτυχία ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Τοπική καταγραφή</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Τύπος καταγραφής:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Υποτύπος:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Χωρίστε τις λέξεις-κλειδιά με κενά.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Αντίγραφο καταγραφής</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Επιλογή αρχείου αντιγράφου καταγραφής</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους δίσκου</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Συναγερμός μη μορφοποιημένου δίσκου</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός μη εξουσιοδοτημένης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Συναγερμός σφάλματος σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Συναγερμός διέλευσης επιφάνειας</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Συναγερμός εισόδου σε περιοχή</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Συναγερμός εξόδου από περιοχή</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Συναγερμός εισβολής</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Συναγερμός περιφοράς</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Συναγερμός εγκαταλελειμμένου αντικειμένου</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Συναγερμός στάθμευσης</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Συναγερμός γρήγορης κίνησης</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Συναγερμός συγκέντρωσης ατόμων</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Προβολή δικτύου</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Ρύθμιση παραμέτρων καναλιών</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Αρχείο στιγμιότυπου προβολής</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Τοπική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Αντίγραφο τοπικών αρχείων</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Ρύθμιση παραμέτρων συσκευής</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Αναζήτηση καταγραφών</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Αντίγραφο καταγραφών</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>Διαχείριση χαρτών</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευών</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Καταγραφή συναγερμών</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Καταγραφή ενεργειών</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Καταγραφή συστήματος</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Διακοπή...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει την προβολή. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Διακοπή εναλλαγής</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη εναλλαγής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Αυτή η ενέργεια θα διακόψει την εναλλαγή της τρέχουσας ομάδας. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Η ομάδα είναι σε προβολή εναλλαγής. Θέλετε σίγουρα να τη διακόψετε;</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Αποτυχία έναρξης ενδοεπικοινωνίας.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Αποτυχία λήψης κατάστασης ροής.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Η ώρα συγχρονίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Αποτυχία αναζήτησης!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Διακόψτε πρώτα τη λήψη ετικετών.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα email.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Θέλετε να διαμορφώσετε το email;</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Έναρξη προβολής</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Έναρξη εναλλαγής</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>Email (έως 5 MB)</translation>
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
        <translation>Δεν υπάρχει δικαίωμα κλεισίματος του λογισμικού.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Τοπικά αποσπάσματα</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Στιγμιότυπα</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ομιλίας</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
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
        <source>All Main Stream</source>
        <translation>Όλα σε κύρια ροή</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Όλα σε δευτερεύουσα ροή</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Διακοπή ομιλίας</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Η ρύθμιση ολοκληρώθηκε, θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n κάμερα παραλείφθηκε λόγω έλλειψης δικαιώματος.</numerusform>
            <numerusform>%n κάμερες παραλείφθηκαν λόγω έλλειψης δικαιώματος.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Αποτυχία μετεγκατάστασης συστοιχίας!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Μετεγκατάσταση συστοιχίας</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Δίσκος συστοιχίας:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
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
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Εισαγάγετε τη διαδρομή αρχείου.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>Αυτό το NFS υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Εισαγάγετε τη διεύθυνση IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Υποστηρίζεται μόνο 1 IP SAN.</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Ενιγουέτοκ, Κουατζαλέιν</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Νήσοι Μίντγουεϊ, Σαμόα</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Χαβάη</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Ώρα Ειρηνικού (ΗΠΑ &amp; Καναδάς), Τιχουάνα</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Ώρα Ορέων (ΗΠΑ &amp; Καναδάς), Αριζόνα</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Κεντρική ώρα (ΗΠΑ &amp; Καναδάς), Πόλη του Μεξικού</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Ανατολική ώρα (ΗΠΑ &amp; Καναδάς), Μπογκοτά, Λίμα, Κίτο</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Ώρα Ατλαντικού (Καναδάς), Καράκας, Λα Παζ</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Νέα Γη</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Μπραζίλια, Μπουένος Άιρες, Τζωρτζτάουν, Νήσοι Φώκλαντ</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Κεντρικός Ατλαντικός, Νήσος Ασενσιόν, Αγία Ελένη</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Αζόρες, Νήσοι Πράσινου Ακρωτηρίου</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Δουβλίνο, Εδιμβούργο, Λονδίνο</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Καζαμπλάνκα, Μονρόβια, Λισαβόνα</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Άμστερνταμ, Βερολίνο, Βρυξέλλες, Μαδρίτη, Παρίσι, Ρώμη</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Κάιρο, Ελσίνκι, Καλίνινγκραντ, Νότια Αφρική</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Βαγδάτη, Ριάντ, Μόσχα, Ναϊρόμπι</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Τεχεράνη</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Άμπου Ντάμπι, Μπακού, Μασκάτ, Τιφλίδα</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Καμπούλ</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Αικατερινούπολη, Ισλαμαμπάντ, Καράτσι, Τασκένδη</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Κατμαντού</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Αλμάτι, Κολόμπο, Ντάκα, Νοβοσιμπίρσκ</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Ρανγκούν</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Μπανγκόκ, Ανόι, Τζακάρτα</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Πεκίνο, Χονγκ Κονγκ, Περθ, Σιγκαπούρη, Ταϊπέι</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Οσάκα, Σαπόρο, Σεούλ, Τόκιο, Γιακούτσκ</translation>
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
        <translation>(GMT+11:00) Μαγκαντάν, Νέα Καληδονία, Νήσοι Σολομώντα</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Ώκλαντ, Ουέλινγκτον, Φίτζι, Νήσοι Μάρσαλ</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα NTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>Το διάστημα συγχρονισμού NTP πρέπει να είναι από 1 έως 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Το όνομα διακομιστή δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα διακομιστή δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Η θύρα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Το διάστημα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Το διάστημα συγχρονισμού πρέπει να είναι από 1 έως 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Ο αριθμός ψηφιακών καναλιών έφτασε το μέγιστο.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Πληροφορίες καναλιού</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>Διαμόρφωση παραμέτρων καναλιών συσκευής </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(π.χ. προσθήκη/διαγραφή κάμερας IP κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Διαμόρφωση προγράμματος εγγραφής.</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Προσθήκη, τροποποίηση και διαγραφή χρηστών.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Ανάθεση δικαιωμάτων χειρισμού σε κάθε χρήστη.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>Διαμόρφωση παραμέτρων σκληρών δίσκων.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Διαμόρφωση των ενεργειών για κάθε τύπο ανωμαλίας της συσκευής.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Αναζήτηση των αρχείων εγγραφής μιας συσκευής.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Αναζήτηση και προβολή καταγραφών.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Αποτυχία ανάγνωσης παραμέτρων.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Ο αριθμός ψηφιακών καναλιών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το κανάλι;</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Όνομα ομάδας:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Όνομα κάμερας:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Δεν βρέθηκαν ομάδες που περιέχουν αυτή την κάμερα.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Ομάδες που περιέχουν αυτή την κάμερα:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Αποτυχία αναζήτησης απομακρυσμένων αρχείων!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Δεν βρέθηκε αρχείο!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης αρχείων.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Ο αριθμός συσκευής πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Μη μορφοποιημένος</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>Κατάσταση SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Ασύμβατος</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Αναστολή</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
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
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Επιλέξτε τουλάχιστον έναν δίσκο.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>Μορφοποίηση δίσκου</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Αποτυχία μορφοποίησης δίσκου!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Η μορφοποίηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Αποτυχία επανεκκίνησης!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Δεν υπάρχει δικαίωμα μορφοποίησης δίσκου.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Σκληρός δίσκος </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>Μορφοποίηση δίσκου </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>Τα αρχικά δεδομένα του δίσκου δεν θα διαγραφούν. Θέλετε σίγουρα να μορφοποιήσετε τον επιλεγμένο δίσκο;</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>Ο δίσκος μορφοποιήθηκε. Απαιτείται επανεκκίνηση του NVR. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. δίσκου</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Χωρητικότητα (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Ελεύθερος χώρος (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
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
        <source>No query log privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναζήτησης καταγραφών.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Δεν βρέθηκε καταγραφή!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>Παράμετροι χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον χρήστη;</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Αποτυχία αποθήκευσης, αιτία: λάθος ID χρήστη.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Αποτυχία αποθήκευσης! Αιτία: δεν υπάρχει δικαίωμα.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Ο αριθμός συσκευής πρέπει να είναι 1-255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>Η προεπιλεγμένη πύλη δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανεκκίνηση της συσκευής. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Δεν υπάρχει δικαίωμα επανεκκίνησης του NVR.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Γενικά </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Κανάλια </translation>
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
        <source>User </source>
        <translation>Χρήστης </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Ανωμαλία </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Αποτυχία αποθήκευσης! Στοιχείο με σφάλμα:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε το NVR;</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>Επαναφορά NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε τις εργοστασιακές ρυθμίσεις;</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Δεν υπάρχει δικαίωμα επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Αποτυχία επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Έγινε επαναφορά εργοστασιακών ρυθμίσεων. Απαιτείται επανεκκίνηση για να ισχύσουν όλες οι αλλαγές. Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγμένες ρυθμίσεις;</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Διατηρούνται μόνο 8 χρονικές περίοδοι ανά ημέρα.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Προσθήκη NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το επιλεγμένο NVR;</translation>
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
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>Παράμετροι NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Η θύρα κεντρικού συναγερμού πρέπει να είναι από 0 έως 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Η διεύθυνση του διακομιστή DNS1 δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>Η διεύθυνση του διακομιστή DNS2 δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Η διεύθυνση IP κεντρικού συναγερμού δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>Η διεύθυνση του διακομιστή DNS1 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>Η διεύθυνση του διακομιστή DNS2 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP κεντρικού συναγερμού περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Η διεύθυνση του διακομιστή DNS2 δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>Το DDNS1 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>Το DDNS2 περιέχει το σύμβολο (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Ενεργή συσκευή</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Προεπιλογή:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Χρόνος περιπολίας:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Ταχύτητα περιπολίας:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>Τοποθέτηση 3D</translation>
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
        <source>One-Touch Focus</source>
        <translation>Εστίαση με ένα πάτημα</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Αρχικοποίηση φακού</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Αποτυχία εστίασης με ένα πάτημα.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Αποτυχία επαναφοράς φακού.</translation>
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
        <source>Preset </source>
        <translation>Προεπιλογή </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Μοτίβο</translation>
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
        <source>Call Patrol</source>
        <translation>Κλήση περιπολίας</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Διακοπή περιπολίας</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Τροποποίηση σημείου περιπολίας</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη προεπιλογής</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Τροποποίηση προεπιλογής</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Αυτό το όνομα προεπιλογής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Θέλετε σίγουρα να γίνει διαγραφή;</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Αποτυχία διαγραφής προεπιλογής: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Η προεπιλογή διαγράφηκε.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Διακόψτε την εγγραφή μοτίβου!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Ο χρόνος περιπολίας πρέπει να είναι από 1 έως 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Η ταχύτητα περιπολίας πρέπει να είναι από 1 έως 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Προσθήκη σημείου περιπολίας</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Ο χρόνος δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Η ταχύτητα δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>αποτυχία ελέγχου PTZ.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Η θέση πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Το πλήθος δεκαεξαδικών ψηφίων πρέπει να είναι άρτιο. Εισαγάγετε ξανά.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Εισαγάγετε έγκυρο δεκαεξαδικό ψηφίο.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Η θέση δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Ρύθμιση πακέτων</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Αναγνώριση πακέτων</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Αναγνωριστικό έναρξης:</translation>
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
        <translation>Αναγνωριστικό λήξης:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Φίλτρο πακέτων δεδομένων</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Κείμενο φίλτρου:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Ετικέτα κειμένου</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Προβολή εικόνων</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Σχεδίαση περιοχής</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Διαγραφή περιοχής</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Προηγούμενο συμβάν</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Επόμενο συμβάν</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Κλείσιμο ανάλυσης</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Θέλετε να διακόψετε την αναπαραγωγή;</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Αποτυχία ρύθμισης συγχρονισμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Αποτυχία ρύθμισης έντασης!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Η κάρτα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Επιλέξτε κάμερα για αναζήτηση.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Αναζήτηση απομακρυσμένων εγγραφών</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>αποτυχία σύνδεσης.</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Το τμήμα</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Οι χρονικές περίοδοι επικαλύπτονται.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Ο έλεγχος ροής ορίστηκε κατά τη λήψη.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Αποτυχία ρύθμισης ελέγχου ροής.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής ορίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Έναρξη λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Διακοπή λήψης απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Ανωμαλία λήψης.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ανωμαλία λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Λήψη ανά αρχείο</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Λήψη ανά ώρα</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Χρονική περίοδος 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Χρονική περίοδος 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Χρονική περίοδος 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Χρονική περίοδος 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Λήψη ετικετών</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Μέγεθος επιλεγμένων αρχείων:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Υπόλοιπος χώρος δίσκου:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>εύρος από 0 έως 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Διακόψτε πρώτα τη λήψη ετικετών.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την ετικέτα;</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Η αναζήτηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Κάμερες για τις οποίες απέτυχε η αναζήτηση αρχείων:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Αποτυχία αναζήτησης αρχείων ετικετών.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>δεν υπάρχει έξυπνο αρχείο.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Κλείσιμο ετικετών</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Αναζήτηση ανά αρ. κάρτας</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Τύπος αρχείου:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Σύγχρονη</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Συγχρονισμένη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Διακοπή όλων</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Καρέ-καρέ</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Διαχείριση ετικετών</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Έξυπνη αναζήτηση</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Επεξεργασία αρχείων ετικετών</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Ανωμαλία δικτύου κατά την αναπαραγωγή κατ&apos; απαίτηση, η αναπαραγωγή διακόπηκε.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Συγχρονισμός</translation>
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
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Διαχείριση ετικετών: αυτή η συσκευή δεν υποστηρίζει ετικέτες.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Σχεδιάστε πρώτα την περιοχή αναζήτησης.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Διακόψτε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένου στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Σίγαση ήχου</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Λήψη ετικετών</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ομιλίας</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Ψηφιακό ζουμ</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προβολής</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Εναλλαγή</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Καρέ-καρέ</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>λόγος ζουμ παρακολούθησης</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Επιστροφή</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Αποτυχία προβολής!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Έναρξη ομιλίας</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προβολής</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Έναρξη έξυπνης ανάλυσης</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορα</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργά</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Αναπαραγωγή καρέ-καρέ</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Γρήγορη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Προσαρμοσμένη προσθήκη ετικέτας</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Λήψη ετικετών</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προβολής.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Η ώρα συγχρονίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Ανωμαλία ενδοεπικοινωνίας.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Ο ελεύθερος χώρος του δίσκου δεν επαρκεί για εγγραφή.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Επιτυχής επανασύνδεση.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Σίγαση ήχου</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Διακοπή ομιλίας</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>αποτυχία έναρξης τοποθέτησης 3D.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Αποτυχία λήψης έξυπνης κατάστασης.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Διακοπή έξυπνης ανάλυσης</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Η αναπαραγωγή ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Κανονική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Απενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Ενεργοποίηση ήχου</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Η λήψη ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Δεν υπάρχει δικαίωμα απομακρυσμένης εγγραφής.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Αποτυχία προσθήκης ετικέτας!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Διακόψτε πρώτα τη λήψη.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Προσθήκη προσαρμοσμένης ετικέτας</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Λήψη αρχείων</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Αποτυχία έναρξης έξυπνης ανάλυσης.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Αποτυχία διακοπής έξυπνης ανάλυσης</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Αποτυχία λήψης του λόγου ζουμ παρακολούθησης.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Αποτυχία λήψης του λόγου ζουμ παρακολούθησης </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Αποτυχία ρύθμισης του λόγου ζουμ παρακολούθησης</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>αποτυχία σύνδεσης.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>Ρυθμίσεις QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>Ενεργοποίηση QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP διαχείρισης:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP συναγερμού:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP βίντεο:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP ήχου:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>Το DSCP πρέπει να είναι από 0 έως 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Θέλετε σίγουρα να βγείτε;</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>Αρ. δίσκου</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Ελεύθερος χώρος (GB)/Χωρητικότητα (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Φυσικός δίσκος</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Εφεδρικός δίσκος</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Εργασία</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Αποτυχία λήψης συνόλου δυνατοτήτων RAID! Κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Αποτυχία λήψης πληροφοριών φυσικού δίσκου!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Αποτυχία λήψης πληροφοριών συστοιχίας!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Αποτυχία λήψης πληροφοριών του εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Αποτυχία λήψης πληροφοριών εκχώρησης χωρητικότητας της συστοιχίας!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Μη εφεδρικός</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Ορισμός ως εφεδρικού</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Αποτυχία ορισμού του δίσκου ως μη εφεδρικού!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>Αποτυχία επανασάρωσης RAID.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>Επιτυχής επανασάρωση RAID.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>Επανασάρωση RAID σε εξέλιξη, μην κλείσετε το παράθυρο...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Η συσκευή δεν το υποστηρίζει.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>Η διαγραφή της συστοιχίας &quot;%1&quot; θα προκαλέσει απώλεια όλων των δεδομένων της. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Η συστοιχία διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Αποτυχία διαγραφής συστοιχίας!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Αποτυχία αφαίρεσης δίσκου.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Ο δίσκος αφαιρέθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Αφαίρεση δίσκου σε εξέλιξη, μην κλείσετε το παράθυρο...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>Η συστοιχία δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος επισκευάστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Αποτυχία επισκευής εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Η διαγραφή του εικονικού δίσκου θα προκαλέσει απώλεια όλων των δεδομένων του. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Ο εικονικός δίσκος διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Αποτυχία διαγραφής εικονικού δίσκου!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Αποτυχία λήψης πληροφοριών προσαρμογέα RAID!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>Οι πληροφορίες προσαρμογέα RAID αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Αποτυχία αποθήκευσης πληροφοριών προσαρμογέα RAID!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Αποτυχία αναβάθμισης!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Αναβάθμιση σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Επιτυχής αναβάθμιση. Επανεκκινήστε την απομακρυσμένη συσκευή.</translation>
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
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Αποτυχία επανεκκίνησης!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Επιτυχής επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Εικονικός δίσκος</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>Διαμόρφωση RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Φυσικός δίσκος</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Επανασάρωση</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Ορισμός ως εφεδρικού</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Συστοιχία</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Ασφαλής αφαίρεση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ανακατασκευή</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>Δημιουργία ΕΔ</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Εικονικός δίσκος</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Επισκευή</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>Προσαρμογέας RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Πληροφορίες προσαρμογέα</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Αριθμός διεπαφών:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Τύπος διεπαφής:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Αριθμός συστοιχιών:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Αριθμός εικονικών δίσκων:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Τύπος RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Υποστήριξη μετεγκατάστασης:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Υποστήριξη επέκτασης:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Αυτόματη ανακατασκευή</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Αναβάθμιση προσαρμογέα</translation>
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
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Αποτυχία ανακατασκευής συστοιχίας!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Η συστοιχία ανακατασκευάστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Ανακατασκευή συστοιχίας</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Όνομα συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Τύπος συστοιχίας:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Δίσκος συστοιχίας:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Συναγερμός προσέγγισης</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Συναγερμός | Κίνηση</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Συναγερμός ανάληψης μετρητών</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Συναγερμός &amp; κίνηση</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Συναγερμός κατάθεσης μετρητών</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Έξυπνη εγγραφή</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Συναγερμός δόνησης</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Περιβαλλοντικός συναγερμός</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Έξυπνος συναγερμός</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>Εγγραφή PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Ασύρματη εγγραφή</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Εγγραφή έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Εγγραφή κίνησης | εισόδου συναγερμού | PIR | ασύρματου | έκτακτης ανάγκης</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Απαιτούμενος χώρος για αντίγραφο ασφαλείας:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Αποτυχία λήψης πληροφοριών διαθέσιμων δίσκων αντιγράφου ασφαλείας!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Ανωμαλία κατά το αντίγραφο ασφαλείας αρχείων!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>Το μέγεθος των αρχείων υπερβαίνει τον ελεύθερο χώρο. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Ανεπαρκής χώρος, η ενέργεια δεν μπορεί να συνεχιστεί.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Ο δίσκος δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Αντίγραφο ασφαλείας αρχείων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Αποτυχία αντιγράφου ασφαλείας αρχείων!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Ρύθμιση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>Όπλιση/αφόπλιση τηλεχ.:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>δ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Εκμάθηση τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Η καθυστέρηση πρέπει να είναι από 0 έως 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Όπλιση με τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Αφόπλιση με τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Εκμάθηση τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Εκμάθηση ασύρματης μαγνητικής επαφής πόρτας</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Η καθυστέρηση είναι κενή.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Αποτυχία όπλισης με τηλεχειριστήριο!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Αποτυχία αφόπλισης με τηλεχειριστήριο!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Επιτυχής όπλιση με τηλεχειριστήριο.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Επιτυχής αφόπλιση με τηλεχειριστήριο.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Αποτυχία εκμάθησης τηλεχειριστηρίου!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Επιτυχής εκμάθηση τηλεχειριστηρίου.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Αποτυχία εκμάθησης ασύρματης μαγνητικής επαφής πόρτας!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Επιτυχής εκμάθηση ασύρματης μαγνητικής επαφής πόρτας.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Πρόγραμμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ταχύτητα</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>ώρα/ώρα</translation>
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
        <translation>Όνομα ετικέτας</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Ώρα ετικέτας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Έλεγχος ροής (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Επιλέξτε αρχείο για λήψη.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης λήψης!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Αποτυχία ρύθμισης ελέγχου ροής.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Ο έλεγχος ροής ορίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Χειροκίνητη διακοπή</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Ανωμαλία λήψης</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Τοπικός έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Τοπική χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Τοπική αναπαραγωγή</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Τοπική ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Τοπική αναζήτηση καταγραφών</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Τοπική προηγμένη διαχείριση</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Τοπική προβολή παραμέτρων</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Τοπική διαχείριση καναλιών</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Τοπικό αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Τοπικός τερματισμός/επανεκκίνηση</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Απομακρυσμένος έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Απομακρυσμένη χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Απομακρυσμένη αναπαραγωγή</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Απομακρυσμένη ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Απομακρυσμένη αναζήτηση καταγραφών</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Απομακρυσμένη προηγμένη διαχείριση</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Απομακρυσμένη ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Απομακρυσμένη προβολή</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Απομακρυσμένη αποστολή συναγερμών</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Απομακρυσμένος έλεγχος τοπικής εξόδου</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Απομακρυσμένος έλεγχος σειριακής θύρας</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Δεσμευμένο (απομακρυσμένο)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Απομακρυσμένη διαχείριση καναλιών</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Απομακρυσμένος τερματισμός/επανεκκίνηση</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>αμετάβλητο</translation>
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
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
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
        <source>This user name already exist.</source>
        <translation>Αυτό το όνομα χρήστη υπάρχει ήδη.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>Η διεύθυνση MAC δεν είναι σωστή.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Αποτυχία αποθήκευσης.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Ο μέγ. ρυθμός bit πρέπει να είναι από 32 έως 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροής</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Αποτυχία αποθήκευσης παραμέτρων ομάδας θυρών!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Το εύρος της ομάδας θυρών δεν μπορεί να είναι μικρότερο από 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Ο αριθμός θύρας πρέπει να είναι από 554 έως 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Η θύρα ακρόασης δεν μπορεί να είναι ίδια με την ιδιωτική θύρα.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Αποτυχία απομακρυσμένης διαμόρφωσης!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Ο αριθμός διακομιστών ροής έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Προσθήκη διακομιστή ροής</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Μια κάμερα είναι σε προβολή μέσω αυτού του διακομιστή ροής.</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>Τροποποίηση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Ορισμένες κάμερες είναι σε προβολή μέσω του διακομιστή ροής. Θέλετε σίγουρα να τον διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο διακομιστή ροής;</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Αφαίρεση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Επιτυχής διαγραφή. Θα ισχύσει μετά την επανασύνδεση.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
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
        <source>Config</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Η θύρα trap πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>Η θύρα SNMP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Χωρίς έλεγχο</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Χωρίς έλεγχο εξουσιοδότησης</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Έλεγχος εξουσιοδότησης</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Το όνομα κοινότητας ανάγνωσης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα κοινότητας ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Το όνομα κοινότητας εγγραφής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα κοινότητας εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση IP trap περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Το όνομα χρήστη ανάγνωσης-εγγραφής δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός ελέγχου ταυτότητας ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση κωδικού ελέγχου ταυτότητας ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός απορρήτου ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση κωδικού απορρήτου ανάγνωσης-εγγραφής περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Το όνομα χρήστη μόνο ανάγνωσης δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Το όνομα χρήστη μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός ελέγχου ταυτότητας μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση κωδικού ελέγχου ταυτότητας μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Ο κωδικός απορρήτου μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Η επιβεβαίωση κωδικού απορρήτου μόνο ανάγνωσης περιέχει το σύμβολο (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 παράθυρα σε πλέγμα %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Αποτυχία ορισμού εφεδρικού δίσκου!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Ο εφεδρικός δίσκος ορίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Ορισμός ως εφεδρικού</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Ορισμός εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Φυσικός δίσκος:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Τύπος εφεδρικού δίσκου:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Καθολικός εφεδρικός δίσκος</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Έξυπνη συσκευή</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Διαμόρφωση έξυπνης συσκευής</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>Ρυθμίσεις SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>Ενεργοποίηση SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>Έκδοση SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Διεύθυνση proxy:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Θύρα proxy:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Τοπική διεύθυνση:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(διαχωρισμός διευθύνσεων με ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS έκδοση 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS έκδοση 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Αποτυχία έναρξης ενδοεπικοινωνίας.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Κύρια ροή</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Δευτερεύουσα ροή</translation>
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
        <translation>Διαμόρφωση σύνδεσης δικτύου</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Αποτυχία αποθήκευσης παραμέτρων!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανασύνδεση.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>Διαμόρφωση OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Διαμόρφωση εμφάνισης κειμένου</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Διαμόρφωση ζωνών ιδιωτικότητας</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Αποτυχία αποθήκευσης! Κάμερες που απέτυχαν:</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>Η διεύθυνση PTZ πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>Διαμόρφωση PTZ</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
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
        <translation>Οι πληροφορίες πρόσβασης κάμερας ορίστηκαν με επιτυχία.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Αποτυχία ρύθμισης πληροφοριών πρόσβασης κάμερας.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Ρύθμιση πληροφοριών πρόσβασης κάμερας...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Διαμόρφωση ποιότητας</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν. Θα ισχύσουν μετά την επανεκκίνηση της συσκευής.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>είσοδος μικροφώνου</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>είσοδος γραμμής</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις ποιότητας άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις εγγραφής άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις εμφάνισης άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις κίνησης άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις παραβίασης άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις απώλειας βίντεο άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις PTZ άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Οι ρυθμίσεις σύνδεσης άλλαξαν. Θέλετε να αποθηκευτούν τώρα;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Αποτυχία αρχικοποίησης της βιβλιοθήκης έξυπνης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Σχεδίαση ζώνης ιδιωτικότητας</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>Σχεδίαση OSD/ονόματος/κειμένου</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ΕΕΕΕ-ΜΜ-ΗΗ</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ΜΜ-ΗΗ-ΕΕΕΕ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ΕΕΕΕ ΜΜ ΗΗ</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ΜΜ ΗΗ ΕΕΕΕ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>ΗΗ-ΜΜ-ΕΕΕΕ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>ΗΗ ΜΜ ΕΕΕΕ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24ωρο</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12ωρο</translation>
    </message>
    <message>
        <source>small</source>
        <translation>μικρό</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>μεσαίο</translation>
    </message>
    <message>
        <source>large</source>
        <translation>μεγάλο</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>διαφανές, με αναλαμπή</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>διαφανές, χωρίς αναλαμπή</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>με αναλαμπή, μη διαφανές</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>μη διαφανές, χωρίς αναλαμπή</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(π.χ. πρόγραμμα όπλισης, ενέργειες κατά τον συναγερμό, περιοχή ανίχνευσης κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Διαμόρφωση παραμέτρων βίντεο </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(π.χ. φωτεινότητα, απόχρωση, αντίθεση, κορεσμός κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Διαμόρφωση ποιότητας εικόνας, ανάλυσης και άλλων παραμέτρων βίντεο.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Διαμόρφωση προγράμματος εγγραφής.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Διαμόρφωση παραμέτρων εμφάνισης, όπως OSD, μάσκα ιδιωτικότητας κ.λπ.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης κίνησης </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Διαμόρφωση παραμέτρων παραβίασης βίντεο </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Διαμόρφωση παραμέτρων ανίχνευσης απώλειας βίντεο </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(π.χ. χρόνος όπλισης, ενέργειες κατά τον συναγερμό κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>Διαμόρφωση παραμέτρων PTZ (π.χ. ρυθμός baud, πρωτόκολλο, διεύθυνση PTZ κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Διαμόρφωση παραμέτρων σύνδεσης </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(π.χ. πρωτόκολλο, τύπος ροής, ενεργοποίηση/απενεργοποίηση διακομιστή ροής κ.λπ.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης παραβίασης</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Διαμόρφωση ανίχνευσης απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Ευαισθησία (%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Τυπικό</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Λειτουργία 1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Λειτουργία 2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Λειτουργία 3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Αποτυχία ρύθμισης παραμέτρων κάμερας. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Ρυθμίσεις εικόνας: φωτεινότητα</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Ρυθμίσεις εικόνας: αντίθεση</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Ρυθμίσεις εικόνας: κορεσμός</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Ρυθμίσεις εικόνας: απόχρωση</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Ρυθμίσεις εικόνας: οξύτητα</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Ρυθμίσεις εικόνας: μείωση θορύβου</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Ανωμαλία δικτύου, το %1 δεν μπόρεσε να λάβει το σύνολο δυνατοτήτων. Κωδικός σφάλματος: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Ανωμαλία δικτύου, το %1 δεν μπόρεσε να λάβει τις τιμές δυνατοτήτων.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>Παράμετροι CCD</translation>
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
        <source>Camera is not added in NVR</source>
        <translation>Η κάμερα δεν έχει προστεθεί στο NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Μη υποστηριζόμενος τύπος εγγραφής.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Διαμόρφωση εγγραφής</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Διαμόρφωση κάμερας</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Αντίθεση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Οξύτητα:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Μείωση θορύβου:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Στοιχεία βίντεο:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Πληροφορίες κάμερας:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Τύπος διεπαφής:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Ποιότητα κύριας εικόνας:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Κύρια ροή (κανονική):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Μέγεθος αρχείων ανά ημέρα:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Ποιότητα δευτ. εικόνας:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Δευτερεύουσα ροή:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Ενεργοποίηση παραμέτρων συμβάντος</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Ποιότητα εικόνας συμβάντος:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Κύρια ροή (συμβάν):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Στοιχεία ήχου:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Τύπος κωδικοποίησης ήχου:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Τύπος εισόδου ήχου:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>Χρήση DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Πρόγραμμα εγγραφής:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>Χρήση NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Πρόγραμμα στιγμιότυπων:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Εμφάνιση ονόματος κάμερας</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Εμφάνιση ημερομηνίας</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Μορφή ημερομηνίας:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Μορφή ώρας:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Εμφάνιση ημέρας εβδομάδας</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>Ιδιότητα OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>Μέγεθος γραμματοσειράς OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Ενεργοποίηση ζωνών ιδιωτικότητας</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Εμφάνιση κειμένου:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Πρόγραμμα όπλισης:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική ειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Συσχέτιση email</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Ειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης παραβίασης</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Ενεργοποίηση ανίχνευσης απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>Πρωτόκολλο:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>Διεύθυνση PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Τύπος κάμερας:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Χρήση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Διακομιστής ροής:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Διακομιστές ροής</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Ευαισθησία </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Όλη η περιοχή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Ρυθμίσεις
εικόνας</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Παραβίαση</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Ιδιωτικότητα</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Κεντρική συσκευή</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Ρύθμιση έξυπνης συσκευής</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Επιτυχής επανασύνδεση.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Αποτυχία λήψης ροής, έναρξη επανασύνδεσης.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>Κατάσταση ροής</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Όνομα ομάδας:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Όνομα κάμερας:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Κατάσταση εγγραφής</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Κατάσταση σήματος</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Κατάσταση υλικού</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Ρυθμός bit (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Αριθμός συνδέσεων</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Συνδεδεμένη κάμερα IP</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Κατάσταση κάμερας</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Χωρίς εγγραφή</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Απώλεια</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Ήχος συναγερμού</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Χρόνος παραμονής βιντεοτοίχου:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Λήξη καταγραφών μετά από:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Κλίμακα εμφάνισης:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Χρόνος άμεσης αναπαραγωγής:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>Χειριστήριο COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Ποιότητα εικόνας:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Απόδοση δικτύου:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>Απόδοση CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Ενεργοποίηση γραμμής εργαλείων</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>Προτεραιότητα αναπαραγωγής NVR</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Αυτόματη εκκίνηση</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Συνέχιση προβολής</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Αυτόματος συγχρονισμός ώρας:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Αυτόματη εναλλαγή ροής</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Αποθήκευση αρχείων βίντεο σε:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Αποθήκευση εικόνων σε:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Αποθήκευση αρχείων απομ. διαμόρφωσης σε:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Κίνηση:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Ανωμαλία βίντεο:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Είσοδος συναγερμού:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Ανωμαλία συσκευής:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Διακομιστής SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>Θύρα SMTP:</translation>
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
        <source>Email From:</source>
        <translation>Αποστολέας:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>Παραλήπτης:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Ενεργοποίηση SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>Δοκιμή email</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(αμετάβλητο)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Διαμόρφωση γενικών ρυθμίσεων του Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(χρόνος παραμονής βιντεοτοίχου, λήξη καταγραφών, ποιότητα εικόνας κ.λπ.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Διαμόρφωση διαδρομής αποθήκευσης αρχείων εγγραφής, εικόνων,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>αρχείων απομακρυσμένης διαμόρφωσης κ.λπ.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Διαμόρφωση ήχου συναγερμού για ανίχνευση κίνησης, ανωμαλία βίντεο,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>είσοδο συναγερμού και ανωμαλία συσκευής.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Διαμόρφωση παραμέτρων αποστολής/λήψης email.</translation>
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
        <source>20s</source>
        <translation>20 δευτ.</translation>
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
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Μία εβδομάδα</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Μισός μήνας</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Ένας μήνας</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Άνοιγμα αρχείου ήχου</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Αρχεία ήχου</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της γλώσσας.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>Η γλώσσα αλλάζει στην επόμενη εκκίνηση του προγράμματος.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Η διεύθυνση δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>Ο SMTP δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Το όνομα δεν μπορεί να περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Ο κωδικός περιέχει το σύμβολο (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>Ο αριθμός θύρας SMTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Η διαδρομή του φακέλου είναι πολύ μεγάλη για τις διαδρομές των εγγραφών.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Ένας φάκελος συστήματος δεν μπορεί να περιέχει τα αρχεία του προγράμματος.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Η διαδρομή δεν είναι φάκελος.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Ο χώρος του φακέλου αρχείων βίντεο δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Ο χώρος του φακέλου αρχείων εικόνας δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Θέλετε παρ&apos; όλα αυτά να αποθηκεύσετε τις διαδρομές;</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Η διαδρομή αρχείων βίντεο άλλαξε. Επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>Η απόδοση CPU άλλαξε. Αναπαράγετε ξανά τα βίντεο.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Η απόδοση δικτύου άλλαξε. Ξεκινήστε ξανά την προβολή.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Έγινε επαναφορά της διαμόρφωσης συστήματος στις προεπιλογές.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγμένες ρυθμίσεις συστήματος;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>Την επόμενη φορά θα χρειαστεί όνομα χρήστη και κωδικός για σύνδεση</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Εισαγάγετε ξανά τον κωδικό για να δοκιμάσετε έναν αλλαγμένο λογαριασμό.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>Δοκιμή email</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Το δοκιμαστικό email στάλθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα email.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Διαγραφή ετικέτας</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την ετικέτα;</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ανάπτυξη</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Αρ. κάρτας</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Είδος συναλλαγής</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Ποσό συναλλαγής</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Αρ. σειράς</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Εισαγωγή κάρτας</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Εξαγωγή κάρτας</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Ρύθμιση ώρας</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Λήψη κατάστασης</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Ερώτηση υπολοίπου</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Ανάληψη</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Κατάθεση</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή PIN</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Ο πολλαπλασιαστής πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Το επιπλέον μήκος πρέπει να είναι από 0 έως 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Το σταθερό μήκος πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Η ελάχ. τιμή πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Η μέγ. τιμή πρέπει να είναι από 0 έως 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>Ο άξονας X πρέπει να είναι από 0 έως 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Ο άξονας Y πρέπει να είναι από 0 έως 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Η σταθερή μετατόπιση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Ο πολλαπλασιαστής δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Το μήκος επιπλέον χαρακτήρων δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Η σταθερή τιμή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Η ελάχ. τιμή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Η μέγ. τιμή δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Η τιμή μήκους δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Η θέση δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>Ο άξονας X δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Ο άξονας Y δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Το πλήθος δεκαεξαδικών ψηφίων πρέπει να είναι άρτιο. Εισαγάγετε ξανά.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Εισαγάγετε έγκυρο δεκαεξαδικό ψηφίο.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Η μέγ. τιμή της μεταβλητής δεν πρέπει να είναι μικρότερη από την ελάχ. τιμή.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Ρύθμιση συναλλαγών</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Κύριος τύπος:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Υποτύπος:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Σταθερή μετατόπιση</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Μετατόπιση με δείκτη</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Τιμή δείκτη:</translation>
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
        <translation>Πολλαπλασιαστής:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Μήκος επιπλέον χαρακτήρων:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Μήκος</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Σταθερό</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Μεταβλ.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Ελάχ.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Μέγ.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Χαρακτήρας τερματισμού:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Τιμή μήκους:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Θέση επικάλυψης</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Άξονας X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Άξονας Y:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Εμφάνιση προθέματος:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Κωδικός ενέργειας:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Η καθυστέρηση πρέπει να είναι από 0 έως 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Αναλογική </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Η καθυστέρηση δεν μπορεί να είναι κενή.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Ρύθμιση ενεργοποίησης</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Κανάλι ενεργοποίησης</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Ενεργοποίηση καθυστέρησης</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Καθυστέρηση:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Δευτερόλεπτα</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Αποτυχία τροποποίησης επιπέδου χρήστη!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Αποτυχία τροποποίησης ονόματος χρήστη!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(αμετάβλητο)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Αποτυχία τροποποίησης κωδικού χρήστη!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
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
        <source>Verify:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Αυτό το όνομα χρήστη υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Αποτυχία εγγραφής λογαριασμού!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Διαμόρφωση καμερών</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Αναπαραγωγή απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Λήψη απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Απομακρυσμένη εγγραφή</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Ενδοεπικοινωνία</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Αντίγραφο τοπικών στιγμιότυπων</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Αντίγραφο τοπικών εγγραφών</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Διαμόρφωση παραμέτρων συσκευών</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Αποστολή email</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Χειρισμός βιντεοτοίχου</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Ορισμός προγράμματος εγγραφής</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Διαχείριση ομάδων</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Διαχείριση αποκωδικοποιητών</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Κλείσιμο λογισμικού</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Ρύθμιση τοπικών παραμέτρων</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Διαμόρφωση ηλεκτρονικών χαρτών</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Διαμόρφωση βιντεοτοίχου</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Εισαγωγή | εξαγωγή αρχείου διαμόρφωσης</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Διαχείριση όλων των καταγραφών</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Διαχείριση όλων των χρηστών</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Δημιουργία διαχειριστή</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Δημιουργία λογαριασμού</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Κλείδωμα χρήστη</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Αλλαγή χρήστη</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Δημιουργήστε τον λογαριασμό υπερχρήστη.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>Οι κωδικοί που πληκτρολογήσατε δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Αποτυχία δημιουργίας υπερχρήστη.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Πάρα πολλές αποτυχημένες προσπάθειες. Δοκιμάστε ξανά σε %1 δευτ.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Ο χρήστης δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Ο κωδικός είναι λάθος.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Μια κάμερα είναι σε προβολή ή αναπαραγωγή. Θέλετε να τη διακόψετε;</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Ξεκλείδωμα χρήστη</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Υπερχρήστης</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Διαχειριστής</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Χειριστής</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Τροποποίηση χρήστη</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο χρήστη;</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Η εισαγωγή δεν μπορεί να περιέχει κανέναν από τους χαρακτήρες:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Αποσύνδεση χρήστη</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Εντοπίστηκε ανωμαλία βάσης δεδομένων. Επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Αποτυχία δέσμευσης μνήμης. Επανεκκινήστε το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Εντοπίστηκε άγνωστο σφάλμα. Επανεκκινήστε το πρόγραμμα. Κωδικός σφάλματος πρώτου επιπέδου: %1. Κωδικός σφάλματος δεύτερου επιπέδου: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Η ανάλυση οθόνης είναι μικρότερη από 1024*768. Θέλετε σίγουρα να ξεκινήσετε το πρόγραμμα;</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Το πρόγραμμα εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Η εικόνα δίσκου της βάσης δεδομένων είναι κατεστραμμένη, γίνεται προσπάθεια επισκευής.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Θα ισχύσει μετά την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Αρχικοποίηση παραμέτρων, περιμένετε...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Αρχικοποίηση προγράμματος...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Επαναφορά κατάστασης...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Συναγερμός αισθητήρα</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Συναγερμός πλήρους δίσκου</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Συναγερμός απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Συναγερμός ανίχνευσης κίνησης</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Συναγερμός μη μορφοποιημένου δίσκου</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Συναγερμός σφάλματος ανάγνωσης/εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Συναγερμός παραβίασης βίντεο</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Συναγερμός ασυμφωνίας προτύπου βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Συναγερμός μη εξουσιοδοτημένης πρόσβασης</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Ανωμαλία σήματος βίντεο</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Συναγερμός σφάλματος εγγραφής</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Ανωμαλία συστοιχίας</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Άγνωστος συναγερμός</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>Συναγερμός PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Ασύρματος συναγερμός</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Συναγερμός διέλευσης επιφάνειας</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Συναγερμός εισόδου σε περιοχή</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Συναγερμός εξόδου από περιοχή</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Συναγερμός εισβολής</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Συναγερμός περιφοράς</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Συναγερμός εγκαταλελειμμένου αντικειμένου</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Συναγερμός στάθμευσης</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Συναγερμός γρήγορης κίνησης</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Συναγερμός συγκέντρωσης ατόμων</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Αποτυχία όπλισης, όνομα συσκευής: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Αποτυχία όπλισης, όνομα NVR: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Αποτυχία όπλισης, όνομα αποκωδικοποιητή: %s, κωδικός σφάλματος: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Κάμερα</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>Κάμερα IP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Κανάλι μηδέν</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Η βάση δεδομένων αναβαθμίζεται.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Η βάση δεδομένων δεν υπάρχει ή είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Παρουσιάστηκε ανωμαλία βάσης δεδομένων. Επανεγκαταστήστε τη βάση δεδομένων. Κωδικός:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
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
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Λειτουργία εργασίας</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Τύπος κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Ένταση σήματος</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Ρυθμός (Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Διαχείριση</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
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
        <translation>Αυτόματη εναλλαγή</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Ενσύρματη λειτουργία</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Αρχεία πιστοποιητικών</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Άνοιγμα αρχείου πιστοποιητικού</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Επιλογή Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>Το κλειδί %1 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί %1 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Εισαγάγετε έγκυρους δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Εισαγάγετε 10 δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Εισαγάγετε 26 δεκαεξαδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Εισαγάγετε 5 χαρακτήρες ASCII.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Εισαγάγετε 13 χαρακτήρες ASCII.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Το κλειδί 1 δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Το κλειδί 1 δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Το μήκος κλειδιού πρέπει να είναι από 0 έως 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Το όνομα χρήστη δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Η ταυτότητα δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Η προεπιλεγμένη πύλη δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>Ο DNS 1 δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>Ο DNS 2 δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>Το SSID δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>Το SSID δεν μπορεί να περιέχει τα σύμβολα (όπως &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Ο κωδικός PIN της συσκευής ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Αποτυχία ενημέρωσης κωδικού PIN της συσκευής.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Ο κωδικός PIN δεν είναι σωστός.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Αποτυχία διόρθωσης.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Επιτυχής διόρθωση.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Αποτυχία διακοπής αποστολής πιστοποιητικού.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Η διακοπή αποστολής πιστοποιητικού ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Η διαδρομή αρχείου πιστοποιητικού δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Αποτυχία αποστολής πιστοποιητικού.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Η αποστολή πιστοποιητικού ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Αποσύνδεση δικτύου. Άγνωστη κατάσταση.</translation>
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
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Μεγιστοποίηση</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Μέγεθος παραθύρου</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Άνοιγμα αρχείου στιγμιότυπου</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Άνοιγμα αρχείου βίντεο</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Σύστημα</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Αλλαγή χρήστη</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Εισαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Εξαγωγή αρχείου διαμόρφωσης προγράμματος</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Διαμόρφωση καμερών</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>Διαχείριση DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Όπλιση συσκευών</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Άνοιγμα οδηγού</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Εγχειρίδιο χρήσης</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Μια συσκευή εκτελεί εκπομπή ενδοεπικοινωνίας ή ενδοεπικοινωνία. Διακόψτε την πρώτα.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εισαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Επιλέξτε αρχείο βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Αρχεία βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Εισαγωγή στη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων: η εισαγωγή αυτού του αρχείου δεν επιτρέπεται. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Εισαγωγή στη βάση δεδομένων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Οι βάσεις δεδομένων εισήχθησαν. Επανεκκινήστε το λογισμικό.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εξαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Εξαγωγή αρχείου βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Αρχεία διαμόρφωσης</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Εξαγωγή βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Οι βάσεις δεδομένων εξήχθησαν.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Το εγχειρίδιο χρήσης δεν βρέθηκε.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>Κάμερα IP </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Εναλλαγή σε ένα παράθυρο</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Εναλλαγή σε πολλά παράθυρα</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Χρόνος παραμονής</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 δευτ.</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 δευτ.</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Δεν είναι δυνατή η διαμόρφωση κατά την προβολή.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Αρ. σειράς</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Αποτυχία έναρξης εκπομπής!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Αρ. σειράς συσκευής</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Διαμόρφωση συσκευής</translation>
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
        <source>Channels</source>
        <translation>Κανάλια</translation>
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
        <source>HDD</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Κανάλι μηδέν</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Πόροι</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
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
        <source>HDD Number:</source>
        <translation>Αριθμός δίσκων:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>Έκδοση κωδικοποίησης/αποκωδικοποίησης:</translation>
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
        <source>Device No.:</source>
        <translation>Αρ. συσκευής:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Αντικατάσταση εγγραφών:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Κλίμακα κύριας BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Κλίμακα spot BNC:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>Σύγχρονη κάμερα IP</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Λειτουργία εξόδου μενού:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>Plug and Play κάμερας IP</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Αναλογικά κανάλια:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Ενεργ./Απενεργ.</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Ψηφιακά κανάλια:  </translation>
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
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Διαχείριση προσαρμ. πρωτοκόλλων</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Ανοχή σφαλμάτων δικτύου</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Εξισορρόπηση φορτίου</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Πολλαπλές διευθύνσεις</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>Κάρτα δικτύου 1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>Κάρτα δικτύου 2</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU (byte):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Θύρα συσκευής:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Πολυεκπομπή:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Θύρα HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Προεπιλεγμένη διαδρομή:</translation>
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
        <translation>Κύρια κάρτα δικτύου:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>Θύρα RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Για προχωρημένους</translation>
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
        <source>Email:</source>
        <translation>Email:</translation>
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
        <translation>Για προχωρημένους:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Θερινή ώρα:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Πρόγραμμα συναγερμού, έως 8 περίοδοι ανά ημέρα.</translation>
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
        <source>Other Alarm</source>
        <translation>Άλλος συναγερμός</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Τύπος συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Λειτουργία ενεργοποίησης συναγερμού.</translation>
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
        <source>Disk Raid</source>
        <translation>RAID δίσκων</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>Διαμόρφωση NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>Διαμόρφωση RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>Διαμόρφωση eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Διαγραφή μη έγκυρων δίσκων</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Αντίγραφο καταγραφής συσκευής</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφοποίηση</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Λειτουργία αποθήκευσης:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Ιδιότητα ομάδας δίσκων</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Όριο χώρου</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Παράλειψη καρέ</translation>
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
        <source>Email Linkage</source>
        <translation>Συσχέτιση email</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Αρχείο εγγραφής</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Αρχείο στιγμιότυπου</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Ιδιότητα:</translation>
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
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Εξαγωγή εικόνων</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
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
        <source>RS232 Settings</source>
        <translation>Ρυθμίσεις RS-232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Σειριακή θύρα:</translation>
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
        <source>Update and Control</source>
        <translation>Αναβάθμιση και έλεγχος</translation>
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
        <source>Remote control Settings</source>
        <translation>Ρυθμίσεις τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Ρυθμίσεις τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Ρυθμίσεις θερινής ώρας</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Θερινή ώρα</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Δεύτερη</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Τελευταία</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Απόκλιση θερινής ώρας:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Ρύθμιση παραμέτρων</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Κωδικοποίηση καναλιού μηδέν:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Ρυθμίσεις διαίρεσης οθόνης</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Χρόνος παραμονής:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Σειρά καμερών:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Κατάσταση χρήσης πόρων</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Προβολή:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Αναπαραγωγή:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>Μονάδα κάμερας IP:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Ανάγνωση/εγγραφή δίσκου δικτύου:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Ρυθμίσεις ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Ενεργοποίηση ATM</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Τρόπος εισόδου:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Λήψη από δίκτυο</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>Δίκτυο IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Λήψη από σειριακή</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Σειριακό δίκτυο</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Τύπος ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Ανάλυση πακέτων:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Πληροφορίες συναλλαγής:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Ενεργοποίηση καναλιού:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Δεν έχει οριστεί φάκελος για αυτά τα αρχεία. Επιλέξτε έναν στις Επιλογές συστήματος, «%1»</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελο «%1». Επιλέξτε άλλον στις Επιλογές συστήματος, «%2»</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Διακομιστής DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Διακομιστής DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP κεντρικού συναγερμού:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Θύρα κέντρου συναγ.:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Φόρμα ενεργειών</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>Συσχέτιση PTZ</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>λεζάντα</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Περιπολία</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Μοτίβο</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Ηχητική ειδοποίηση</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Συσχέτιση email</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Ειδοποίηση στην οθόνη</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Αποστολή εικόνας σε FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Ενεργ. εξόδου συναγερμού</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Ενεργοποίηση εγγραφής</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Λίστα ενεργειών</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>Ρυθμίσεις DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Ενεργοποίηση DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Τύπος πρωτοκόλλου:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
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
        <source>Domain:</source>
        <translation>Τομέας:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Ρυθμίσεις θερινής ώρας</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Θερινή ώρα</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δεύτερη</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Τελευταία</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Κυρ.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Δευ.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Τρί.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Τετ.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Πέμ.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Παρ.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Σάβ.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Απόκλιση θερινής ώρας:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις email</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργ.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>Email αποστολέα:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Κωδικός αποστολέα:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>Email παραλήπτη:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Διάστημα αποστολής:</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 λεπ.</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 λεπ.</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 λεπ.</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 λεπ.</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15 λεπ.</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 λεπ.</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Συνημμένο</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>Ενεργοποίηση SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις email</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Διεύθυνση email:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>Ρυθμίσεις FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>Κύριος FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>Διακομιστής FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>Θύρα FTP:</translation>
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
        <source>Directory:</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Αποθήκευση στον ριζικό φάκελο</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Ενεργοποίηση κύριου φακέλου</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Ενεργοποίηση υποφακέλου δεύτερου επιπέδου</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Κύριος φάκελος:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Ενεργοποίηση ονόματος συσκευής</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Ενεργοποίηση αριθμού συσκευής</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Ενεργοποίηση IP συσκευής</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Υποφάκελος:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Ενεργοποίηση ονόματος καναλιού</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Ενεργοποίηση αριθμού καναλιού</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Δευτερεύων FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>Ρυθμίσεις NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP διακομιστή</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Διαδρομή αρχείου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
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
        <translation>Ρυθμίσεις NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Ενεργοποίηση NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>Θύρα NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Συγχρονισμός κάθε:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Λεπτά</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Ζώνη ώρας:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Ώρες</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>Ρυθμίσεις PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>Ενεργοποίηση PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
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
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>Ρυθμίσεις SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>Θύρα SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>Ενεργοποίηση SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>Ενεργοποίηση SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Κοινότητα ανάγνωσης:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Κοινότητα εγγραφής:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Θύρα trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>Ενεργοποίηση SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Ανάγνωση και εγγραφή</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Επίπεδο ασφαλείας:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Τύπος ελέγχου ταυτότητας:</translation>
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
        <translation>Κωδικός ελέγχου ταυτότητας:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Τύπος κρυπτογράφησης:</translation>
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
        <translation>Κωδικός απορρήτου:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Επιλογή Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Διαθέσιμα ασύρματα δίκτυα</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Ρυθμίσεις Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Λειτουργία εργασίας:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Διαχείριση</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Λειτουργία ασφαλείας:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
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
        <translation>Τύπος κρυπτογράφησης:</translation>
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
        <translation>Λειτουργία πιστοποίησης:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Ανοιχτή λειτουργία</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Κοινόχρηστη λειτουργία</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Μήκος κλειδιού:</translation>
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
        <translation>Τύπος κλειδιού:</translation>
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
        <translation>Κλειδί 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Κλειδί 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Κλειδί 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Κλειδί 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Τύπος ελέγχου ταυτότητας:</translation>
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
        <translation>Ανώνυμη ταυτότητα:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Ταυτότητα:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>Έκδοση EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Τύπος εσωτερικού ελέγχου ταυτότητας:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>Έκδοση PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>Ετικέτα PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>Πιστοποιητικό CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Πιστοποιητικό χρήστη:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Πιστοποιητικό ιδιωτικού κλειδιού:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN συσκευής:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Τύπος σύνδεσης:</translation>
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
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>Κωδικός PIN δρομολογητή:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>Ρυθμίσεις WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>Λειτουργία κάρτας δικτύου:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>Ενεργοποίηση DHCP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>Αυτόματη λήψη DNS</translation>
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
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Χρήση eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Εγγραφή / στιγμιότυπο</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο</translation>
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
        <translation>Όλες οι ομάδες</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>Ιδιότητα δίσκου</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>Αρ. δίσκου:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>Αρ. ομάδας δίσκων:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Ιδιότητα:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Εφεδρικός</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Ιδιότητα ομάδας δίσκων</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>Αρ. ομάδας δίσκων</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Νέα γραμμή</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Νέα στήλη</translation>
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
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>Αρ. καναλιού IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Τρόπος σύνδεσης:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Διεύθυνση διακομιστή:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Η θύρα πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Όνομα τομέα συσκευής:</translation>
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
        <source>Channel No.:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Ο αριθμός καναλιού πρέπει να είναι από 1 έως 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Κατασκευαστής:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Μέθοδος προσθήκης:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Άνοιγμα αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Αρχεία καταγραφής (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Ώρα ενέργειας</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Πράξη</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Σημείωση συναγερμού</translation>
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
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Το αρχείο καταγραφής δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Τοπική καταγραφή</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Απομακρυσμένη καταγραφή</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> δεν υπάρχει.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Καρέ</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Νέα γραμμή</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Νέα στήλη</translation>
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
        <translation>Προσθήκη καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Αρ. σειράς NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>Αντιγραφή προγράμματος NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Αντιγραφή σε:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>Διαμόρφωση NVR</translation>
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
        <source>Channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Καταγραφή</translation>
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
        <source>HDD Number:</source>
        <translation>Αριθμός δίσκων:</translation>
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
        <source>Encode Version:</source>
        <translation>Έκδοση κωδικοποίησης:</translation>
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
        <source>Record Replace:</source>
        <translation>Αντικατάσταση εγγραφών:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Ψηφιακά κανάλια:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Πρόγραμμα:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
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
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφοποίηση</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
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
        <source>Upload to Center</source>
        <translation>Αποστολή στο κέντρο</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Ιδιότητα:</translation>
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
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προβολής.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ελέγχου PTZ.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα στιγμιότυπου.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εγγραφής.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα διαμόρφωσης κάμερας.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα απομακρυσμένης λήψης.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αναπαραγωγής αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα ενδοεπικοινωνίας.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα συγχρονισμού ώρας.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου τοπικών στιγμιότυπων.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα αντιγράφου τοπικών εγγραφών.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εκπομπής ήχου.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα διαμόρφωσης ηλεκτρονικών χαρτών.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προβολής για αυτή την κάμερα.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Ορισμένες κάμερες δεν έχουν δικαίωμα προβολής.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>αποτυχία έναρξης προβολής.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Αποτυχία έναρξης απομακρυσμένης αναπαραγωγής!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Ανωμαλία κατά την αναπαραγωγή της κάμερας %1, η αναπαραγωγή διακόπηκε!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Ανωμαλία κατά τη λήψη της κάμερας %1, η λήψη διακόπηκε!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Τροποποίηση ομάδας</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Αφαίρεση ομάδας</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Τροποποίηση κάμερας</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Αφαίρεση κάμερας</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Έναρξη προβολής</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Διακοπή προβολής</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Στιγμιότυπο προβολής</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Έναρξη εγγραφής προβολής</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Διακοπή εγγραφής προβολής</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Έναρξη ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Διακοπή ενδοεπικοινωνίας</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Συγχρονισμός ώρας</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Έναρξη απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Διακοπή απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Έναρξη αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Διακοπή αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Έναρξη λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Διακοπή λήψης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Στιγμιότυπο αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Έναρξη τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Διακοπή τοπικής αναπαραγωγής</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Προσθήκη χάρτη</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Τροποποίηση χάρτη</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Αφαίρεση χάρτη</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Προσθήκη ενεργού σημείου</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Τροποποίηση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Αφαίρεση ενεργού σημείου</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Προσθήκη ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Τροποποίηση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Αφαίρεση ενεργής περιοχής</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Το email στάλθηκε</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Αποτυχία αποστολής email</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Έναρξη εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Διακοπή εγγραφής απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Έναρξη αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Διακοπή αυτόματης περιστροφής</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>Ενέργεια προεπιλογής PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>Ενέργεια μοτίβου PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>Ενέργεια περιπολίας PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Στιγμιότυπο απομακρυσμένης αναπαραγωγής</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Αποτυχία έναρξης εγγραφής.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Αποτυχία ενεργοποίησης ήχου.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Ο ελεύθερος χώρος του δίσκου δεν επαρκεί για εγγραφή.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>Αποτυχία έναρξης τοποθέτησης 3D.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Ο συνολικός αριθμός διαδρομών περιπολίας έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων καναλιών</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Αναζήτηση απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Διαμόρφωση εξόδων συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Διαμόρφωση αργιών εξόδων συναγερμού</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Διαμόρφωση εισόδων συναγερμού</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Διαμόρφωση αργιών εισόδων συναγερμού</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Αντίγραφο απομακρυσμένων αρχείων</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Αντίγραφο απομακρυσμένων στιγμιότυπων</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Η ώρα έναρξης πρέπει να είναι πριν από την ώρα λήξης.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Αναζήτηση απομακρυσμένων στιγμιότυπων</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων δίσκου</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Διαμόρφωση ομάδων δίσκων</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Διαμόρφωση ορίων χώρου δίσκου</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εισαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα εξαγωγής αρχείου διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση NTP.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση email.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση FTP.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση SNMP.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση DDNS.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση Wi-Fi.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση Bonjour.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση QoS.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Η συσκευή δεν υποστηρίζει διαμόρφωση HTTPS.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων δικτύου</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων email</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων HTTPS</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων χρήστη</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Ο αριθμός χρηστών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων ανωμαλιών</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Διαμόρφωση γενικών παραμέτρων</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων κλιμάκωσης</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων συγχρονισμού</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Διαμόρφωση λειτουργίας εξόδου μενού</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Επιτυχής επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Διαμόρφωση αργιών</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Διαμόρφωση άλλων παραμέτρων</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Διαμόρφωση παραμέτρων καναλιού μηδέν</translation>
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
        <source>Save successful.</source>
        <translation>Οι παράμετροι αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Επιλέξτε τον φυσικό δίσκο.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>Ξεκινά η μετεγκατάσταση της συστοιχίας· μην αφαιρέσετε φυσικούς δίσκους κατά τη διάρκειά της. Μετά την ολοκλήρωση, επανεκκινήστε τη συσκευή.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Καθολικός εφεδρικός δίσκος</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Εφεδρικός δίσκος συστοιχίας</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>Δίσκος RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ανωμαλία</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Απώλεια δίσκου</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Υποβαθμισμένη</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Υποκανονική</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Ξένος</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγράφηκε</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Καμία εργασία</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Εργασία ματαιώθηκε</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Εργασία σε παύση</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ανακατασκευή</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Έλεγχος συνέπειας και επισκευή</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Έλεγχος συνέπειας</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Γρήγορη αρχικοποίηση</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Αρχικοποίηση στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Αρχικοποίηση στο προσκήνιο</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Επαναντιγραφή</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Συναγερμός</translation>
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
        <source>Alarm Input</source>
        <translation>Είσοδος συναγ.</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Έξοδος συναγερμού</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>Έναρξη συναγερμού VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>Λήξη συναγερμού VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>Έναρξη συναγερμού ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>Λήξη συναγερμού ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Έναρξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Λήξη ασύρματου συναγερμού</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>Έναρξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>Λήξη συναγερμού PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Έναρξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Λήξη συναγερμού έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>Έναρξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>Λήξη συναγερμού καναλιού IP</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Μη εξουσιοδοτημένη πρόσβαση</translation>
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
        <source>IP Address Conflict</source>
        <translation>Διένεξη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Διακοπή δικτύου</translation>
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
        <source>IPC Address Conflict</source>
        <translation>Διένεξη διεύθυνσης κάμερας IP</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Σφάλμα λήψης εικόνας</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Ασυμφωνία προτύπου εξόδου βίντεο</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Ασυμφωνία ανάλυσης εισόδου/εγγραφής</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
        <translation>Ώρα τοπικής διαμόρφωσης</translation>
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
        <source>Local Operation: Restore Password</source>
        <translation>Τοπική ενέργεια: επαναφορά κωδικού</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>Ειδικό Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Τοπική ενέργεια: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Απομακρυσμένη ενέργεια: εξαγωγή αρχείου εικόνας</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Τοπική ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Τοπική διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Τοπική δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Τοπική διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Τοπική μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Τοπική ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Τοπική γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Τοπική δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Τοπική διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Τοπική επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Τοπική επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Τοπική αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Απομακρυσμένη ρύθμιση αυτόματης ανακατασκευής</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Απομακρυσμένη διαμόρφωση εφεδρικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Απομακρυσμένη δημιουργία συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Απομακρυσμένη διαγραφή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Απομακρυσμένη μετεγκατάσταση συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Απομακρυσμένη ανακατασκευή συστοιχίας</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Απομακρυσμένη γρήγορη διαμόρφωση</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Απομακρυσμένη δημιουργία εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Απομακρυσμένη διαγραφή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Απομακρυσμένη επισκευή εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Απομακρυσμένη επέκταση εικονικού δίσκου</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση προσαρμογέα RAID</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Τοπική ενέργεια: έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Τοπική ενέργεια: διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Τοπική ενέργεια: διαχείριση ετικετών</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Απομακρυσμένη ενέργεια: έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Απομακρυσμένη ενέργεια: διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Απομακρυσμένη ενέργεια: διαχείριση ετικετών</translation>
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
        <source>Start Capture</source>
        <translation>Έναρξη λήψης εικόνας</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Διακοπή λήψης εικόνας</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Διαγραφή ληγμένων αρχείων εικόνας</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Επιλέξτε συσκευή αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Επιτυχής δοκιμή email.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Λάθος ημερομηνία αργίας!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>Οι χρονικές περίοδοι επικαλύπτονται.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Αυτό το κανάλι IP υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Επιλογή συσκευής αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Ο αριθμός συσκευών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Τροποποίηση συσκευής</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Αφαίρεση συσκευής</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Απομακρυσμένη ρύθμιση</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Ο αριθμός NVR έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Η αναζήτηση απομακρυσμένων εγγραφών υποστηρίζεται μόνο εντός περιόδου μίας ημέρας.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Απομακρυσμένη λήψη εικόνας</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός. Ελέγξτε το όνομα χρήστη ή τον κωδικό.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Δεν υπάρχει δικαίωμα. Ο συνδεδεμένος χρήστης δεν έχει δικαίωμα για αυτή την ενέργεια στη συσκευή.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>Το SDK δεν έχει αρχικοποιηθεί. Καλέστε τη διεπαφή QDR_Init() πριν από οποιαδήποτε άλλη.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Σφάλμα αριθμού καναλιού: η συσκευή δεν έχει αυτό το κανάλι ή το κανάλι είναι απενεργοποιημένο.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Ο αριθμός χρηστών που είναι συνδεδεμένοι στη συσκευή υπερβαίνει το μέγιστο.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Οι εκδόσεις SDK και συσκευής δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Αποτυχία αποστολής δεδομένων στη συσκευή.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Λόγω απασχολημένης συσκευής ή δικτύου, έληξε ο χρόνος απόκρισης στο αίτημα.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>Τα δεδομένα που μεταδόθηκαν δεν είναι σωστά: σφάλμα στα δεδομένα που στάλθηκαν στη συσκευή ή λήφθηκαν από αυτή.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Σφάλμα σειράς κλήσεων.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Λήξη χρόνου εντολής συσκευής.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Σφάλμα αριθμού σειριακής θύρας: η σειριακή θύρα που ορίστηκε για την αποστολή δεδομένων δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Σφάλμα αριθμού θύρας συναγερμού.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Σφάλμα παραμέτρου.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Το κανάλι είναι σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Δεν υπάρχει σκληρός δίσκος.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Σφάλμα αριθμού δίσκου: ο δίσκος προς μορφοποίηση δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Ο σκληρός δίσκος της συσκευής είναι πλήρης.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>Σφάλμα δίσκου συσκευής.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Η συσκευή είναι απασχολημένη (αφιερωμένη σε πολλαπλή αποκωδικοποίηση).</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Αποτυχία τροποποίησης στη συσκευή.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Η μορφή του κωδικού δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Ο δίσκος μορφοποιείται, η ενέργεια δεν μπορεί να εκτελεστεί.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Σφάλμα δέσμευσης πόρων. Η μνήμη της συσκευής ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Αποτυχία ενέργειας στη συσκευή.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>Το λογισμικό δεν μπόρεσε να καταγράψει φωνή ή να ανοίξει την έξοδο ήχου κατά την ενδοεπικοινωνία ή την εκπομπή.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Η συσκευή βρίσκεται σε ενδοεπικοινωνία με άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Η ώρα που εισαγάγατε δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Δεν έχει οριστεί αρχείο για αναπαραγωγή.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Αποτυχία δημιουργίας αρχείου.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Αποτυχία ανοίγματος αρχείου.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>Η τελευταία ενέργεια δεν έχει ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Αποτυχία λήψης της τρέχουσας θέσης αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Αποτυχία αναπαραγωγής.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Η μορφή του αρχείου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Λάθος διαδρομή.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Σφάλμα δέσμευσης πόρων. Η μνήμη του υπολογιστή ίσως δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Σφάλμα λειτουργίας κάρτας ήχου: η λειτουργία αναπαραγωγής ήχου δεν ταιριάζει με τη διαμόρφωση.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Η προσωρινή μνήμη δεν επαρκεί.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Αποτυχία δημιουργίας socket.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Αποτυχία ρύθμισης socket.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Ο αριθμός συνδέσεων ή προβολών υπερβαίνει το μέγιστο που υποστηρίζει το SDK.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>Ο χρήστης δεν υπάρχει. Το ID του συνδεδεμένου χρήστη έχει ανακληθεί ή δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Αποτυχία εγγραφής στη μνήμη flash της συσκευής κατά την αναβάθμιση.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Αποτυχία αναβάθμισης συσκευής.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>Η κάρτα αποκωδικοποίησης αρχικοποιήθηκε.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Ο αριθμός συνδεδεμένων χρηστών έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Αποτυχία λήψης της IP ή της διεύθυνσης MAC του τοπικού υπολογιστή.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Το κανάλι της συσκευής δεν ξεκίνησε κωδικοποίηση.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>Η διεύθυνση IP δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>Η διεύθυνση MAC δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Ασυμφωνία γλώσσας: η γλώσσα του υλικολογισμικού δεν ταιριάζει με τη γλώσσα της συσκευής.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Ο αριθμός καναλιών αναπαραγωγής έφτασε το μέγιστο.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Δεν υπάρχει αρκετός χώρος για αντίγραφο ασφαλείας του αρχείου.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Δεν υπάρχει συσκευή αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>Το βάθος χρώματος της εικόνας δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>Οι διαστάσεις υπερβαίνουν τα 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Το μέγεθος της εικόνας υπερβαίνει τα 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Αποτυχία φόρτωσης του SDK αναπαραγωγής από τον τρέχοντα φάκελο.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Αποτυχία φόρτωσης του Dekora.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Η κάρτα ήχου χρησιμοποιείται αποκλειστικά από άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Αποτυχία σύνδεσης στην ομάδα πολυεκπομπής.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Αποτυχία δημιουργίας αρχείου καταγραφής.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Αποτυχία δέσμευσης socket.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Το socket έκλεισε.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Το ID χρήστη εκτελεί ενέργεια.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Αποτυχία ακρόασης.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>Ανωμαλία προγράμματος SDK.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Αποτυχία εγγραφής αρχείου.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>Η μορφοποίηση δίσκου μόνο ανάγνωσης απαγορεύεται.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Υπάρχει ήδη χρήστης με το ίδιο όνομα στη διαμόρφωση απομακρυσμένων χρηστών.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Το μοντέλο συσκευής δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>Η γλώσσα δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>Η έκδοση λογισμικού δεν ταιριάζει κατά την εισαγωγή παραμέτρων.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>Το κανάλι IP δεν είναι συνδεδεμένο κατά την προβολή.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Το αρχείο εγγραφής έφτασε το όριο ετικετών εγγραφής.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Ο αριθμός συστοιχιών έφτασε το όριο.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Ο αριθμός εικονικών δίσκων έφτασε το όριο.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Οι θέσεις εικονικών δίσκων είναι πλήρεις.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας είναι σε κατάσταση σφάλματος.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας έχει οριστεί ως εφεδρικός.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Ο φυσικός δίσκος για την ανακατασκευή της συστοιχίας δεν είναι ελεύθερος.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Δεν είναι δυνατή η μετεγκατάσταση από τον τρέχοντα τύπο συστοιχίας στον νέο.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>Η μετεγκατάσταση τέθηκε σε παύση.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>Η μετεγκατάσταση ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Η ενέργεια απέτυχε! Διαγράψτε πρώτα τον εικονικό δίσκο της συστοιχίας.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Ο φυσικός δίσκος προορισμού ανήκει στον εικονικό δίσκο και λειτουργεί.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Ο καθορισμένος φυσικός δίσκος έχει εκχωρηθεί σε εικονικό δίσκο.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Ο αριθμός φυσικών δίσκων δεν ταιριάζει με το καθορισμένο επίπεδο RAID.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Ο καθορισμένος εικονικός δίσκος λειτουργεί.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>Εκτελείται αρχικοποίηση στο παρασκήνιο (BGA).</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Δεν είναι δυνατή η δημιουργία εικονικού δίσκου με μονάδα ATAPI.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Η μετεγκατάσταση δεν είναι απαραίτητη.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Οι φυσικοί δίσκοι δεν είναι του ίδιου τύπου.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Δεν υπάρχει εικονικός δίσκος στην καθορισμένη συστοιχία.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Ο χώρος του δίσκου είναι πολύ μικρός για εφεδρικός δίσκος.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Ο δίσκος έχει ήδη οριστεί ως εφεδρικός δίσκος μιας συστοιχίας.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Λείπει δίσκος από μια συστοιχία.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Το όνομα είναι κενό.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Σφάλμα παραμέτρων.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>Ο φυσικός δίσκος δεν είναι διαθέσιμος.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>Η συστοιχία δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Ο αριθμός φυσικού δίσκου είναι λάθος.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>Το μέγεθος του εικονικού δίσκου είναι πολύ μικρό.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>Η ενέργεια δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>Η συστοιχία δεν είναι σε κανονική κατάσταση.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Ο κόμβος συσκευής του εικονικού δίσκου δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Δεν μπορούν να προστεθούν άλλες θέσεις.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Δεν υπάρχει εικονικός δίσκος για τη συστοιχία.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Μη έγκυρη θέση για τον εικονικό δίσκο.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Ανεπαρκής χώρος.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Μόνο συστοιχία σε κανονική κατάσταση μπορεί να μετακινηθεί.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Επανασάρωση ή ασφαλής αφαίρεση δίσκων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Δεν υποστηρίζονται συστοιχίες μεγαλύτερες από 16T.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Ανεπαρκή δικαιώματα.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Σφάλμα φόρτωσης κατά την αρχικοποίηση του διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Σφάλμα διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Η παράμετρος εισόδου δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>Η συνεδρία έληξε.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Σφάλμα στο ερώτημα SQL.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>Η βάση δεδομένων είναι κλειδωμένη.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Σφάλμα βάσης δεδομένων.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Αποτυχία επανεκκίνησης διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Αποτυχία λήψης κατάστασης διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Σφάλμα δικτύου.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Αποτυχία δέσμευσης μνήμης.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Αποτυχία ανοίγματος αρχείου.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Αποτυχία δημιουργίας νήματος ή συμβάντος.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>Άγνωστα δεδομένα αρχείου.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Αποτυχία ανάγνωσης αρχείου.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών αρχείου.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Δεν βρέθηκε αντίστοιχο αρχείο.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Δεν είναι δυνατή η μετάβαση στην καθορισμένη θέση.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Αποτυχία λήψης μεγέθους ροής.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Αποτυχία λήψης κεφαλίδας ροής.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Σφάλμα φακέλου αρχείων.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Μη υποστηριζόμενη έκδοση.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Οι παράμετροι δεν είναι σωστές.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Σφάλμα ενέργειας σε αρχείο βίντεο.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Κανάλι βίντεο στο βίντεο.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Σφάλμα βιβλιοθήκης ανάλυσης καρέ.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Σφάλμα δημιουργίας νήματος ανίχνευσης δίσκων.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>Απαιτείται επισκευή του ευρετηρίου.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Σφάλμα αρχικοποίησης αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Σφάλμα δημιουργίας αντικειμένου διαχείρισης ευρετηρίου.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Απαιτείται διακοπή της αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Η κάμερα δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων DVR.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων NVR.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Αποτυχία αναζήτησης αρχείων NAS.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Δεν υπάρχουν αρχεία για αναπαραγωγή.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>Το πρόγραμμα αναπαραγωγής δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Μη έγκυρες παράμετροι αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Η αναπαραγωγή δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Αποτυχία στιγμιότυπου.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Αποτυχία αποσπάσματος.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Αποτυχία λήψης ροής.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Αποτυχία λήψης.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Το αρχείο δεν βρέθηκε αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Αποτυχία ανοίγματος αρχείου.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Αποτυχία αρχικοποίησης προγράμματος αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Η κάμερα είναι απενεργοποιημένη ή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Δεν υπάρχουν πόροι ανάλυσης δεδομένων.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>Η είσοδος συναγερμού δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>Ο χρήστης ακύρωσε την ενέργεια.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Η ετικέτα εγγραφής δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Αποτυχία εισαγωγής ετικέτας εγγραφής.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Αποτυχία λήψης πόρου ελέγχου αναπαραγωγής.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Αποτυχία αναζήτησης έξυπνων αρχείων.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Ο χώρος του σκληρού δίσκου δεν επαρκεί.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>Το DVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>Το NVR είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Η μονάδα προβολής δεν έχει αρχικοποιηθεί.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Η ροή δεν έχει οριστεί στη μονάδα προβολής.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>Η λαβή του παραθύρου είναι κενή.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Αυτό το παράθυρο είναι ήδη σε προβολή.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Το κανάλι ή η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη ή η σύνδεση απέτυχε.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Η διεύθυνση της συσκευής είναι λάθος.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>Η κεφαλίδα των δεδομένων ροής είναι λάθος.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Αποτυχία εύρεσης παραμέτρων ροής πολυμέσων.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Η προβολή ξεκίνησε σε λειτουργία καναλιού.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Η προβολή ξεκίνησε σε λειτουργία ροής.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Αποτυχία λήψης δεδομένων από τη συσκευή πολυμέσων.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>Η προβολή δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>Λάθος λαβή.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Ο ήχος αναπαράγεται.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Αποτυχία έναρξης αναπαραγωγής ήχου.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Αυτή η ροή δεν αναπαράγει ήχο.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Αποτυχία διακοπής αναπαραγωγής ήχου.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Η εγγραφή έχει ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Η εγγραφή δεν έχει ξεκινήσει.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Αυτή η ενέργεια δεν υποστηρίζεται από τη ροή πολυμέσων.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Το κανάλι δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Δεν λήφθηκε ροή.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Η συσκευή δεν έχει σύνολο δυνατοτήτων εικόνας.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>Αποτυχία DNS της συσκευής.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Αποτυχία σύνδεσης στη συσκευή.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου συσκευής.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Το όνομα συσκευής, ή η διεύθυνση και η θύρα της συσκευής, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Το όνομα συσκευής, ή το αναγνωριστικό συσκευής, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Ο δείκτης καναλιού είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Ο δείκτης συσκευής είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Η συσκευή δεν είναι εξοπλισμός κωδικοποίησης.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Η συσκευή υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Μη έγκυρο όνομα καναλιού.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Μη έγκυρη ταχύτητα PTZ.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Ο δείκτης προεπιλογής είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Το κανάλι είναι κενό.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Το κανάλι δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Η κάμερα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ομάδας.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Οι δείκτες ομάδων δεν μπορούν να είναι ίδιοι.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Ο δείκτης κάμερας είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου κάμερας.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Ο αποκωδικοποιητής δεν είναι συνδεδεμένος.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>Αποτυχία DNS του αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Αποτυχία σύνδεσης στον αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Το όνομα αποκωδικοποιητή, ή η διεύθυνση και η θύρα του, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Το όνομα αποκωδικοποιητή, ή το αναγνωριστικό του, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Ο δείκτης καναλιού αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Ο δείκτης εξόδου αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Ο δείκτης αποκωδικοποιητή είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Η συσκευή δεν είναι αποκωδικοποιητής.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>Ο αποκωδικοποιητής υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Άγνωστος τύπος σύνδεσης αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου εξόδου αποκωδικοποιητή.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Αποτυχία λήψης ανάλυσης.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ηλεκτρονικού χάρτη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου ενεργού σημείου.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>Το NVR δεν είναι συνδεδεμένο.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>Αποτυχία DNS του NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Αποτυχία σύνδεσης στο NVR.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>Το όνομα NVR, ή η διεύθυνση και η θύρα του NVR, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>Το όνομα NVR, ή το αναγνωριστικό του NVR, δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>Ο δείκτης NVR είναι εκτός εύρους.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Η συσκευή δεν είναι NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>Το NVR υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Μη έγκυρες παράμετροι εισόδου διακομιστή ροής.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Η διεύθυνση και η θύρα του διακομιστή ροής δεν μπορούν να επαναλαμβάνονται.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Αυτό το όνομα διακομιστή ροής χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Αυτή η διεύθυνση διακομιστή ροής χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Μη έγκυρη διεύθυνση διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Μη έγκυρος κωδικός διακομιστή SMTP.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Μη έγκυρη διεύθυνση email παραλήπτη.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Μη έγκυρη διεύθυνση email αποστολέα.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων βίντεο.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων στιγμιότυπων.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείων απομακρυσμένης διαμόρφωσης.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου ανίχνευσης κίνησης.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού ανωμαλίας βίντεο.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού εισόδου συναγερμού.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Μη έγκυρη διαδρομή αρχείου ήχου συναγερμού ανωμαλίας συσκευής.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Μη έγκυρο όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Μη έγκυρος κωδικός.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Μη έγκυρα δικαιώματα χρήστη.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Σφάλμα επιπέδου χρήστη.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Το επίπεδο χρήστη δεν έχει αυτό το δικαίωμα.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>Η κάμερα δεν υπάρχει.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Αποτυχία διαγραφής αρχείου στιγμιότυπου!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Αποτυχία διαγραφής αρχείου λήψης/αποσπάσματος!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Λογική ανωμαλία βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Αποτυχία σύγκρισης βάσεων δεδομένων!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Αποτυχία ερωτήματος βάσης δεδομένων!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>Αποτυχία δημιουργίας email.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Αποτυχία προσθήκης συνημμένων.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>Αποτυχία αποστολής email.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>Αποτυχία αποστολής email: το όνομα του διακομιστή SMTP δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>Αποτυχία αποστολής email: ο διακομιστής SMTP αρνήθηκε τη σύνδεση.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>Αποτυχία αποστολής email: η ασφαλής σύνδεση (TLS) με τον διακομιστή SMTP απέτυχε.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>Αποτυχία αποστολής email: ο διακομιστής SMTP απέρριψε το όνομα χρήστη ή τον κωδικό.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>Αποτυχία αποστολής email: ο διακομιστής SMTP δεν απάντησε εγκαίρως.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Αυτό το όνομα υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Αποτυχία λήψης πληροφοριών υλικού.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Δεν είναι δυνατή η λήψη ενεργού καναλιού αποκωδικοποίησης!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Κωδικός σφάλματος: %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Όπλιση</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Αφόπλιση</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Αποτυχία αντικατάστασης βάσης δεδομένων: αδυναμία αντιγραφής.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Αποτυχία αναβάθμισης βάσης δεδομένων: αδυναμία αντιγραφής.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Αποτυχία αναβάθμισης βάσης δεδομένων, κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων: μη έγκυρη έκδοση βάσης δεδομένων. Διαδρομή βάσης δεδομένων: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων: η έκδοσή της είναι νεότερη από τη βάση αναφοράς.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων: αδυναμία αντιγραφής.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Αποτυχία εισαγωγής βάσης δεδομένων, κωδικός σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Αποτυχία αντιγραφής βάσης αναφοράς: δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Αποτυχία αντιγραφής βάσης αναφοράς: αδυναμία αντιγραφής.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>Η εφαρμογή πρέπει να επισκευάσει μια βάση δεδομένων.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>Διαμόρφωση διακομιστή SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Μέγ. ρυθμός bit:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Ρυθμός καρέ:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Η θύρα συσκευής πρέπει να είναι από 2000 έως 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Η συσκευή ανέφερε τη θύρα %1, εκτός του εύρους 1-65535.</translation>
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
        <source>Please select a device.</source>
        <translation>Επιλέξτε μια συσκευή.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>Η διεύθυνση IP δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>Η διεύθυνση IP δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Η μάσκα υποδικτύου δεν μπορεί να είναι κενή.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Η μάσκα υποδικτύου δεν είναι σωστή.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Οι παράμετροι δικτύου τροποποιήθηκαν.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Αποτυχία τροποποίησης παραμέτρων δικτύου!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Έγινε επαναφορά του προεπιλεγμένου κωδικού.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Αποτυχία επαναφοράς προεπιλεγμένου κωδικού!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Η συσκευή ανέφερε θύρα εκτός του εύρους 1-65535.</translation>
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
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτή τη συσκευή;</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Θέλετε σίγουρα να προσθέσετε αυτές τις συσκευές;</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Παρακολούθηση ενεργών συσκευών</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Αρ. σειράς συσκευής:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Πληροφορίες δικτύου</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Μάσκα υποδικτύου:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Κωδικός για αλλαγή στοιχείων δικτύου:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Επαναφορά προεπιλεγμένου κωδικού</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Ανανέωση (το Pexd ενημερώνεται κάθε 15 δευτερόλεπτα)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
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
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Τύπος συσκευής</translation>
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
        <source>Serial Number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Απομακρυσμένο αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Συσκευή αντιγράφου:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Ελεύθερος χώρος: 1000 MB</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Απαιτούμενος χώρος για αντίγραφο: 1000,00 MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Πρόγραμμα αναπαραγωγής αντιγράφων</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Πληροφορίες δίσκου</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Κλειδωμένο</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ξεκλείδωτο</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Κάμερα </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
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
        <source>Verify:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Δικαιώματα</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Διαμόρφωση διακομιστή ροής</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Διαμόρφωση θυρών</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>Θύρα ακρόασης RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Ιδιωτική θύρα:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Άνω όριο ομάδας θυρών:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Κάτω όριο ομάδας θυρών:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Διαμόρφωση καναλιών</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Ομάδα:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Κάμερα:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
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
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Αργία</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Επιλογή προτύπου</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Προγραμματισμένη λήψη εικόνας</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Λήψη εικόνας σε συμβάν</translation>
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
        <source>Alarm Template</source>
        <translation>Πρότυπο συναγερμού</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Πρότυπο%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Επεξεργασία προτύπων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Το όνομα προτύπου δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Αυτό το όνομα προτύπου υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Το πρότυπο προγράμματος άλλαξε. Θέλετε να αποθηκευτεί τώρα;</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Θέλετε να αλλάξετε πρότυπο;</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλο</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Αντιγραφή σε</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Αρχεία εικόνας (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Αρχείο στιγμιότυπου προβολής</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα email.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>Το email στάλθηκε.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Άγνωστο αποτέλεσμα αποστολής email (ο διακομιστής δεν απάντησε μετά το μήνυμα).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Τύπος χρήστη:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Ώρα σύνδεσης:</translation>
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
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Οι πόροι συστήματος δεν επαρκούν, όλες οι προβολές θα διακοπούν.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Αντιγραφή διαμόρφωσης ροής</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Αντιγραφή σε:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Όλες οι κάμερες</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Δεν υπάρχει δικαίωμα προβολής.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>Ρυθμίσεις UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>Ενεργοποίηση UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Τύπος θύρας:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Θύρα HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Θύρα διακομιστή:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>Θύρα RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Η θύρα διακομιστή πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Τύπος θύρας</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργ.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Εξωτερική IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Εξωτερική θύρα</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Κατάσταση θύρας</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>Θύρα HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Θύρα διακομιστή</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>Θύρα RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>Η θύρα HTTP πρέπει να είναι 1-65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Η θύρα διακομιστή πρέπει να είναι 1-65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>Η θύρα RTSP πρέπει να είναι 1-65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Ενεργοποίηση αργίας</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Όνομα αργίας:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Ανά μήνα</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Ανά εβδομάδα</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Ανά ημέρα</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Ημ/νία έναρξης:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ιανουάριος</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Φεβρουάριος</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Μάρτιος</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Απρίλιος</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Μάιος</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Ιούνιος</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Ιούλιος</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Αύγουστος</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Σεπτέμβριος</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Οκτώβριος</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Νοέμβριος</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Δεκέμβριος</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Πρώτη</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Δεύτερη</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Τέταρτη</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Τελευταία</translation>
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
        <source>End Date:</source>
        <translation>Ημ/νία λήξης:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Διαδρομή αρχείου:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Δημιουργήστε έναν υπερχρήστη για σύνδεση.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Υπερχρήστης:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Επαλήθευση:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Πίνακας
ελέγχου</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Κύρια
προβολή</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Κύρια προβολή</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Κύρια προβολή (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Κύρια προβολή (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Κύρια προβολή (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>Προβολή
χάρτη</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>Προβολή χάρτη</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Αναζήτηση
συμβάντων</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Εισαγωγή
καμερών</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Εισαγωγή καμερών</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Αναζήτηση
τοπικής καταγραφής</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Αναζήτηση τοπικής καταγραφής</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Διαχείριση
χρηστών</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Διαχείριση χρηστών</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Διαχείριση
συσκευών</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Διαμόρφωση
καμερών</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Διαμόρφωση καμερών</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Επιλογές
συστήματος</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Επιλογές συστήματος</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Συμβάντα
συναγερμού</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Συμβάντα συναγερμού</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>Διαχείριση
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>Διαχείριση NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Διακομιστής
ροής</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Διαχείριση διακομιστών ροής</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Βιντεο-
τοίχος</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Βιντεοτοίχος</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Διαχείριση
αποκωδικοποιητών</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Διαχείριση αποκωδικοποιητών</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Διαχείριση
οθονών</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Διαχείριση οθονών</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Αριθμός διαχειριζόμενων καμερών:</translation>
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
        <translation>Πίνακας ελέγχου</translation>
    </message>
</context>
</TS>
