<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>QMessageBox</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Βοήθεια</translation>
        </message>
        <message>
            <source>Show Details...</source>
            <translation>Εμφάνιση λεπτομερειών...</translation>
        </message>
        <message>
            <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under three different licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 3.&lt;/p&gt;&lt;p&gt;Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Το Qt είναι μια εργαλειοθήκη C++ για ανάπτυξη εφαρμογών σε πολλές πλατφόρμες.&lt;/p&gt;&lt;p&gt;Το Qt παρέχει φορητότητα από ενιαίο πηγαίο κώδικα σε όλα τα κύρια λειτουργικά συστήματα επιτραπέζιων υπολογιστών. Είναι επίσης διαθέσιμο για ενσωματωμένο Linux και άλλα ενσωματωμένα και κινητά λειτουργικά συστήματα.&lt;/p&gt;&lt;p&gt;Το Qt διατίθεται με τρεις διαφορετικές επιλογές αδειοδότησης, σχεδιασμένες για τις ανάγκες των διαφόρων χρηστών του.&lt;/p&gt;&lt;p&gt;Το Qt με την εμπορική μας άδεια είναι κατάλληλο για ανάπτυξη ιδιόκτητου/εμπορικού λογισμικού, όταν δεν θέλετε να μοιραστείτε πηγαίο κώδικα με τρίτους ή δεν μπορείτε να συμμορφωθείτε με τους όρους της GNU LGPL έκδοση 3 ή GNU LGPL έκδοση 2.1.&lt;/p&gt;&lt;p&gt;Το Qt με την άδεια GNU LGPL έκδοση 3 είναι κατάλληλο για ανάπτυξη εφαρμογών Qt&amp;nbsp;εφόσον μπορείτε να συμμορφωθείτε με τους όρους και τις προϋποθέσεις της GNU LGPL έκδοση 3.&lt;/p&gt;&lt;p&gt;Το Qt με την άδεια GNU LGPL έκδοση 2.1 είναι κατάλληλο για ανάπτυξη εφαρμογών Qt&amp;nbsp;εφόσον μπορείτε να συμμορφωθείτε με τους όρους και τις προϋποθέσεις της GNU LGPL έκδοση 2.1.&lt;/p&gt;&lt;p&gt;Δείτε το &lt;a href="http://%2/"&gt;%2&lt;/a&gt; για μια επισκόπηση της αδειοδότησης του Qt.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd και άλλοι συντελεστές.&lt;/p&gt;&lt;p&gt;Το Qt και το λογότυπο Qt είναι εμπορικά σήματα της The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Το Qt είναι προϊόν της The Qt Company Ltd που αναπτύσσεται ως έργο ανοιχτού κώδικα. Δείτε το &lt;a href="http://%3/"&gt;%3&lt;/a&gt; για περισσότερες πληροφορίες.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Σχετικά με το Qt</translation>
        </message>
        <message>
            <source>Hide Details...</source>
            <translation>Απόκρυψη λεπτομερειών...</translation>
        </message>
        <message>
            <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Σχετικά με το Qt&lt;/h3&gt;&lt;p&gt;Αυτό το πρόγραμμα χρησιμοποιεί το Qt έκδοση %1.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>Ό&amp;χι</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Ναι</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Βοήθεια</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Άνοιγμα</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Αποθήκευση</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Ματαίωση</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Εφαρμογή</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Επαναφορά</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Επανάληψη</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Επαναφορά προεπιλογών</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Άκυρο</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Παράβλεψη</translation>
        </message>
        <message>
            <source>N&amp;o to All</source>
            <translation>Όχι σε ό&amp;λα</translation>
        </message>
        <message>
            <source>Save All</source>
            <translation>Αποθήκευση όλων</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Απόρριψη</translation>
        </message>
        <message>
            <source>Yes to &amp;All</source>
            <translation>Ναι σε &amp;όλα</translation>
        </message>
    </context>
    <context>
        <name>QErrorMessage</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Fatal Error:</source>
            <translation>Κρίσιμο σφάλμα:</translation>
        </message>
        <message>
            <source>&amp;Show this message again</source>
            <translation>&amp;Εμφάνιση αυτού του μηνύματος ξανά</translation>
        </message>
        <message>
            <source>Debug Message:</source>
            <translation>Μήνυμα εντοπισμού σφαλμάτων:</translation>
        </message>
        <message>
            <source>Warning:</source>
            <translation>Προειδοποίηση:</translation>
        </message>
    </context>
    <context>
        <name>QGnomeTheme</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Αποθήκευση</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Κλείσιμο</translation>
        </message>
        <message>
            <source>Close without Saving</source>
            <translation>Κλείσιμο χωρίς αποθήκευση</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>Άκ&amp;υρο</translation>
        </message>
    </context>
    <context>
        <name>QScrollBar</name>
        <message>
            <source>Top</source>
            <translation>Αρχή</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Κύλιση κάτω</translation>
        </message>
        <message>
            <source>Scroll here</source>
            <translation>Κύλιση εδώ</translation>
        </message>
        <message>
            <source>Scroll left</source>
            <translation>Κύλιση αριστερά</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Τέλος</translation>
        </message>
        <message>
            <source>Page up</source>
            <translation>Σελίδα πάνω</translation>
        </message>
        <message>
            <source>Page right</source>
            <translation>Σελίδα δεξιά</translation>
        </message>
        <message>
            <source>Scroll up</source>
            <translation>Κύλιση πάνω</translation>
        </message>
        <message>
            <source>Scroll right</source>
            <translation>Κύλιση δεξιά</translation>
        </message>
        <message>
            <source>Left edge</source>
            <translation>Αριστερό άκρο</translation>
        </message>
        <message>
            <source>Page down</source>
            <translation>Σελίδα κάτω</translation>
        </message>
        <message>
            <source>Page left</source>
            <translation>Σελίδα αριστερά</translation>
        </message>
        <message>
            <source>Right edge</source>
            <translation>Δεξί άκρο</translation>
        </message>
    </context>
    <context>
        <name>QFileDialog</name>
        <message>
            <source>Back</source>
            <translation>Πίσω</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Αρχείο</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Άνοιγμα</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>Ά&amp;νοιγμα</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Απο&amp;θήκευση</translation>
        </message>
        <message>
            <source>Alias</source>
            <translation>Ψευδώνυμο</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Μονάδα δίσκου</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Αρχεία</translation>
        </message>
        <message>
            <source>Show </source>
            <translation>Εμφάνιση </translation>
        </message>
        <message>
            <source>'%1' is write protected.
Do you want to delete it anyway?</source>
            <translation>Το «%1» προστατεύεται από εγγραφή.
Θέλετε να διαγραφεί παρ' όλα αυτά;</translation>
        </message>
        <message>
            <source>Are you sure you want to delete '%1'?</source>
            <translation>Θέλετε σίγουρα να διαγράψετε το «%1»;</translation>
        </message>
        <message>
            <source>List of places and bookmarks</source>
            <translation>Λίστα θέσεων και σελιδοδεικτών</translation>
        </message>
        <message>
            <source>File &amp;name:</source>
            <translation>Όνομα α&amp;ρχείου:</translation>
        </message>
        <message>
            <source>Alt+Left</source>
            <translation>Alt+Αριστερά</translation>
        </message>
        <message>
            <source>Alt+Up</source>
            <translation>Alt+Πάνω</translation>
        </message>
        <message>
            <source>File Folder</source>
            <translation>Φάκελος αρχείων</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Νέος φάκελος</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Φάκελος</translation>
        </message>
        <message>
            <source>Parent Directory</source>
            <translation>Γονικός φάκελος</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>Νέος &amp;φάκελος</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Αφαίρεση</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>Ο υπολογιστής μου</translation>
        </message>
        <message>
            <source>Look in:</source>
            <translation>Αναζήτηση σε:</translation>
        </message>
        <message>
            <source>Alt+Right</source>
            <translation>Alt+Δεξιά</translation>
        </message>
        <message>
            <source>Create a New Folder</source>
            <translation>Δημιουργία νέου φακέλου</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Αρχείο %1</translation>
        </message>
        <message>
            <source>Files of type:</source>
            <translation>Αρχεία τύπου:</translation>
        </message>
        <message>
            <source>Find Directory</source>
            <translation>Εύρεση φακέλου</translation>
        </message>
        <message>
            <source>Show &amp;hidden files</source>
            <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Αποθήκευση ως</translation>
        </message>
        <message>
            <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
            <translation>%1
Ο φάκελος δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα φακέλου.</translation>
        </message>
        <message>
            <source>Sidebar</source>
            <translation>Πλευρική στήλη</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>Προβολή λίστας</translation>
        </message>
        <message>
            <source>&amp;Choose</source>
            <translation>&amp;Επιλογή</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Διαγραφή</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Όλα τα αρχεία (*)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Όλα τα αρχεία (*)</translation>
        </message>
        <message>
            <source>Directories</source>
            <translation>Φάκελοι</translation>
        </message>
        <message>
            <source>&amp;Rename</source>
            <translation>&amp;Μετονομασία</translation>
        </message>
        <message>
            <source>Could not delete directory.</source>
            <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου.</translation>
        </message>
        <message>
            <source>Directory:</source>
            <translation>Φάκελος:</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Άγνωστο</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Εμπρός</translation>
        </message>
        <message>
            <source>Go forward</source>
            <translation>Μετάβαση εμπρός</translation>
        </message>
        <message>
            <source>Go to the parent directory</source>
            <translation>Μετάβαση στον γονικό φάκελο</translation>
        </message>
        <message>
            <source>Recent Places</source>
            <translation>Πρόσφατες θέσεις</translation>
        </message>
        <message>
            <source>Go back</source>
            <translation>Μετάβαση πίσω</translation>
        </message>
        <message>
            <source>Change to detail view mode</source>
            <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
        </message>
        <message>
            <source>Create New Folder</source>
            <translation>Δημιουργία νέου φακέλου</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Συντόμευση</translation>
        </message>
        <message>
            <source>Detail View</source>
            <translation>Προβολή λεπτομερειών</translation>
        </message>
        <message>
            <source>%1
File not found.
Please verify the correct file name was given.</source>
            <translation>%1
Το αρχείο δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα αρχείου.</translation>
        </message>
        <message>
            <source>Change to list view mode</source>
            <translation>Αλλαγή σε προβολή λίστας</translation>
        </message>
    </context>
    <context>
        <name>QLineEdit</name>
        <message>
            <source>Cu&amp;t</source>
            <translation>Απο&amp;κοπή</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Αντιγραφή</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Επανάληψη</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>Αναί&amp;ρεση</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>Ε&amp;πικόλληση</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Επιλογή όλων</translation>
        </message>
    </context>
    <context>
        <name>QWidgetTextControl</name>
        <message>
            <source>Cu&amp;t</source>
            <translation>Απο&amp;κοπή</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Αντιγραφή</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Επανάληψη</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>Αναί&amp;ρεση</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>Ε&amp;πικόλληση</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Διαγραφή</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Επιλογή όλων</translation>
        </message>
        <message>
            <source>Copy &amp;Link Location</source>
            <translation>Αντιγραφή θέσης &amp;συνδέσμου</translation>
        </message>
    </context>
    <context>
        <name>QFileSystemModel</name>
        <message>
            <source>Kind</source>
            <translation>Είδος</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Όνομα</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Μέγεθος</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Τύπος</translation>
        </message>
        <message>
            <source>%1 GB</source>
            <translation>%1 GB</translation>
        </message>
        <message>
            <source>%1 KB</source>
            <translation>%1 KB</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>%1 TB</source>
            <translation>%1 TB</translation>
        </message>
        <message>
            <source>&lt;b&gt;The name "%1" can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
            <translation>&lt;b&gt;Το όνομα «%1» δεν μπορεί να χρησιμοποιηθεί.&lt;/b&gt;&lt;p&gt;Δοκιμάστε άλλο όνομα, με λιγότερους χαρακτήρες ή χωρίς σημεία στίξης.</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <translation>%1 byte</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>Ο υπολογιστής μου</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Υπολογιστής</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Μη έγκυρο όνομα αρχείου</translation>
        </message>
        <message>
            <source>%1 byte(s)</source>
            <translation>%1 byte</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Ημ/νία τροποποίησης</translation>
        </message>
    </context>
    <context>
        <name>QColorDialog</name>
        <message>
            <source>&amp;Red:</source>
            <translation>&amp;Κόκκινο:</translation>
        </message>
        <message>
            <source>&amp;Sat:</source>
            <translation>Κ&amp;ορ.:</translation>
        </message>
        <message>
            <source>&amp;Val:</source>
            <translation>&amp;Τιμή:</translation>
        </message>
        <message>
            <source>Hu&amp;e:</source>
            <translation>Απόχ&amp;ρ.:</translation>
        </message>
        <message>
            <source>&amp;HTML:</source>
            <translation>&amp;HTML:</translation>
        </message>
        <message>
            <source>Select Color</source>
            <translation>Επιλογή χρώματος</translation>
        </message>
        <message>
            <source>&amp;Add to Custom Colors</source>
            <translation>Προσ&amp;θήκη στα προσαρμοσμένα χρώματα</translation>
        </message>
        <message>
            <source>Bl&amp;ue:</source>
            <translation>&amp;Μπλε:</translation>
        </message>
        <message>
            <source>&amp;Pick Screen Color</source>
            <translation>&amp;Επιλογή χρώματος οθόνης</translation>
        </message>
        <message>
            <source>Cursor at %1, %2
Press ESC to cancel</source>
            <translation>Δρομέας στο %1, %2
Πατήστε ESC για ακύρωση</translation>
        </message>
        <message>
            <source>&amp;Green:</source>
            <translation>&amp;Πράσινο:</translation>
        </message>
        <message>
            <source>&amp;Basic colors</source>
            <translation>&amp;Βασικά χρώματα</translation>
        </message>
        <message>
            <source>&amp;Custom colors</source>
            <translation>Προσαρμοσμένα &amp;χρώματα</translation>
        </message>
        <message>
            <source>A&amp;lpha channel:</source>
            <translation>Κανάλι ά&amp;λφα:</translation>
        </message>
    </context>
    <context>
        <name>QDockWidget</name>
        <message>
            <source>Close</source>
            <translation>Κλείσιμο</translation>
        </message>
        <message>
            <source>Float</source>
            <translation>Αποσύνδεση</translation>
        </message>
        <message>
            <source>Undocks and re-attaches the dock widget</source>
            <translation>Αποσυνδέει και επανασυνδέει το προσαρτημένο παράθυρο</translation>
        </message>
        <message>
            <source>Closes the dock widget</source>
            <translation>Κλείνει το προσαρτημένο παράθυρο</translation>
        </message>
    </context>
    <context>
        <name>QUnicodeControlCharacterMenu</name>
        <message>
            <source>RLE Start of right-to-left embedding</source>
            <translation>RLE Αρχή ενσωμάτωσης δεξιά προς αριστερά</translation>
        </message>
        <message>
            <source>ZWSP Zero width space</source>
            <translation>ZWSP Κενό μηδενικού πλάτους</translation>
        </message>
        <message>
            <source>LRI Left-to-right isolate</source>
            <translation>LRI Απομόνωση αριστερά προς δεξιά</translation>
        </message>
        <message>
            <source>Insert Unicode control character</source>
            <translation>Εισαγωγή χαρακτήρα ελέγχου Unicode</translation>
        </message>
        <message>
            <source>LRO Start of left-to-right override</source>
            <translation>LRO Αρχή παράκαμψης αριστερά προς δεξιά</translation>
        </message>
        <message>
            <source>LRE Start of left-to-right embedding</source>
            <translation>LRE Αρχή ενσωμάτωσης αριστερά προς δεξιά</translation>
        </message>
        <message>
            <source>RLI Right-to-left isolate</source>
            <translation>RLI Απομόνωση δεξιά προς αριστερά</translation>
        </message>
        <message>
            <source>RLM Right-to-left mark</source>
            <translation>RLM Σήμανση δεξιά προς αριστερά</translation>
        </message>
        <message>
            <source>PDF Pop directional formatting</source>
            <translation>PDF Τέλος κατευθυντικής μορφοποίησης</translation>
        </message>
        <message>
            <source>ZWNJ Zero width non-joiner</source>
            <translation>ZWNJ Μη συνενωτής μηδενικού πλάτους</translation>
        </message>
        <message>
            <source>RLO Start of right-to-left override</source>
            <translation>RLO Αρχή παράκαμψης δεξιά προς αριστερά</translation>
        </message>
        <message>
            <source>PDI Pop directional isolate</source>
            <translation>PDI Τέλος κατευθυντικής απομόνωσης</translation>
        </message>
        <message>
            <source>ZWJ Zero width joiner</source>
            <translation>ZWJ Συνενωτής μηδενικού πλάτους</translation>
        </message>
        <message>
            <source>LRM Left-to-right mark</source>
            <translation>LRM Σήμανση αριστερά προς δεξιά</translation>
        </message>
        <message>
            <source>FSI First strong isolate</source>
            <translation>FSI Απομόνωση πρώτου ισχυρού</translation>
        </message>
    </context>
    <context>
        <name>QAbstractSpinBox</name>
        <message>
            <source>Step &amp;down</source>
            <translation>&amp;Μείωση</translation>
        </message>
        <message>
            <source>&amp;Step up</source>
            <translation>&amp;Αύξηση</translation>
        </message>
        <message>
            <source>&amp;Select All</source>
            <translation>&amp;Επιλογή όλων</translation>
        </message>
    </context>
    <context>
        <name>QInputDialog</name>
        <message>
            <source>Enter a value:</source>
            <translation>Εισαγάγετε μια τιμή:</translation>
        </message>
    </context>
    <context>
        <name>QTabBar</name>
        <message>
            <source>Scroll Left</source>
            <translation>Κύλιση αριστερά</translation>
        </message>
        <message>
            <source>Scroll Right</source>
            <translation>Κύλιση δεξιά</translation>
        </message>
    </context>
    <context>
        <name>QProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Άκυρο</translation>
        </message>
    </context>
    <context>
        <name>QKeySequenceEdit</name>
        <message>
            <source>Press shortcut</source>
            <translation>Πατήστε συντόμευση</translation>
        </message>
        <message>
            <source>%1, ...</source>
            <translation>%1, ...</translation>
        </message>
    </context>
</TS>
