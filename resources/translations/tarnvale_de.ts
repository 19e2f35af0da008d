<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Select archives to extract</source>
            <extracomment>English: Select archives to extract</extracomment>
            <translation>Zu entpackende Archive auswählen</translation>
        </message>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Entpacken</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <extracomment>English: Choose where to extract %n archive | Choose where to extract %n archives</extracomment>
            <translation>
                <numerusform>Wählen Sie, wohin %n Archiv entpackt werden soll</numerusform>
                <numerusform>Wählen Sie, wohin %n Archive entpackt werden sollen</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <extracomment>English: Choose where to extract “%1”</extracomment>
            <translation>Wählen Sie, wohin „%1“ entpackt werden soll</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <extracomment>English: Extracted “%1”, %n entry missing | Extracted “%1”, %n entries missing</extracomment>
            <translation>
                <numerusform>„%1“ entpackt, %n Eintrag fehlt</numerusform>
                <numerusform>„%1“ entpackt, %n Einträge fehlen</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <extracomment>English: Extracted “%1”</extracomment>
            <translation>„%1“ wurde entpackt</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>Der Inhalt befindet sich in „%1“.</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <extracomment>English: “%1” was extracted incompletely</extracomment>
            <translation>„%1“ wurde unvollständig entpackt</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <extracomment>English: Nothing was extracted.</extracomment>
            <translation>Es wurde nichts entpackt.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <extracomment>English: “%1” could not be extracted</extracomment>
            <translation>„%1“ konnte nicht entpackt werden</translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <extracomment>English: Select archives to test</extracomment>
            <translation>Zu prüfende Archive auswählen</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <extracomment>English: “%1” is intact</extracomment>
            <translation>„%1“ ist intakt</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <extracomment>English: “%1” failed the test</extracomment>
            <translation>„%1“ hat die Prüfung nicht bestanden</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <extracomment>English: Archives</extracomment>
            <translation>Archive</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Hier kann nur jeweils ein Archiv geöffnet werden.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <extracomment>English: Only winmail.dat files and mail files (.eml) can be opened here.</extracomment>
            <translation>Hier können nur winmail.dat-Dateien und E-Mail-Dateien (.eml) geöffnet werden.</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <extracomment>English: 7-Zip ended with status %1.</extracomment>
            <translation>7-Zip wurde mit dem Status %1 beendet.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>Das Programm 7-Zip (7zz) ist nicht installiert.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <extracomment>English: A password cannot hold a line break.</extracomment>
            <translation>Ein Passwort darf keinen Zeilenumbruch enthalten.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <extracomment>English: 7-Zip stopped unexpectedly.</extracomment>
            <translation>7-Zip wurde unerwartet beendet.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <extracomment>English: Information</extracomment>
            <translation>Information</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>Das Programm 7-Zip (7zz) ist nicht installiert.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <extracomment>English: The archive cannot be listed again.</extracomment>
            <translation>Das Archiv kann nicht erneut aufgelistet werden.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Entpacken</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <extracomment>English: Extract the whole archive</extracomment>
            <translation>Das ganze Archiv entpacken</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <extracomment>English: Extract selected</extracomment>
            <translation>Auswahl entpacken</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <extracomment>English: Extract the selected items</extracomment>
            <translation>Die ausgewählten Objekte entpacken</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Vorschau der ausgewählten Datei (Leertaste)</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Search by name</source>
            <extracomment>English: Search by name</extracomment>
            <translation>Nach Namen suchen</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>English: Settings</extracomment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>?</source>
            <extracomment>English: ?</extracomment>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <extracomment>English: How to use the browser</extracomment>
            <translation>So benutzen Sie den Archivbrowser</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <extracomment>English: The encoding of the file names in this archive is not known. Choose the one in which they read right:</extracomment>
            <translation>Die Zeichenkodierung der Dateinamen in diesem Archiv ist unbekannt. Wählen Sie die, mit der sie richtig lesbar sind:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>List</source>
            <extracomment>English: List</extracomment>
            <translation>Auflisten</translation>
        </message>
        <message>
            <source>This archive is encrypted. Password:</source>
            <extracomment>English: This archive is encrypted. Password:</extracomment>
            <translation>Dieses Archiv ist verschlüsselt. Passwort:</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <extracomment>English: Drop an archive here to see what it holds</extracomment>
            <translation>Legen Sie ein Archiv hier ab, um seinen Inhalt zu sehen</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <extracomment>English: Open Archive…</extracomment>
            <translation>Archiv öffnen …</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <extracomment>English: Drop an archive here to extract it at once, or open one to see what it holds</extracomment>
            <translation>Legen Sie ein Archiv hier ab, um es sofort zu entpacken, oder öffnen Sie eines, um seinen Inhalt zu sehen</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Falsches Passwort, bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <extracomment>English: Reading the archive…</extracomment>
            <translation>Archiv wird gelesen …</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <extracomment>English: This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</extracomment>
            <translation>Dieses Archiv kann erst nach dem Entpacken angezeigt werden. Schalten Sie „Inhalt eines geöffneten Archivs auflisten, statt es zu entpacken“ in den Einstellungen aus, um es direkt zu entpacken.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <extracomment>English: Checking the password…</extracomment>
            <translation>Passwort wird geprüft …</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Die Liste leeren? Nur die Liste wird geleert: Es wird keine Datei von der Festplatte gelöscht.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Ein Archiv zum Durchsuchen auswählen</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <extracomment>English: Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</extracomment>
            <translation>Legen Sie ein Archiv auf diesem Bereich ab, um seinen Inhalt zu sehen, ohne es zu entpacken: „Inhalt eines geöffneten Archivs auflisten, statt es zu entpacken“ ist in den Einstellungen eingeschaltet.</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <extracomment>English: An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</extracomment>
            <translation>Ein auf diesem Bereich abgelegtes Archiv wird sofort entpackt, an das Ziel aus den Einstellungen: „Inhalt eines geöffneten Archivs auflisten, statt es zu entpacken“ ist in den Einstellungen ausgeschaltet. „Archiv öffnen …“ zeigt den Inhalt eines Archivs, ohne es zu entpacken.</translation>
        </message>
        <message>
            <source>• Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</source>
            <extracomment>English: • Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</extracomment>
            <translation>• „Entpacken“ schreibt das ganze Archiv an das Ziel aus den Einstellungen.
• „Auswahl entpacken“ schreibt nur die ausgewählten Dateien und Ordner.
• Doppelklicken Sie auf eine Datei (oder drücken Sie die Eingabetaste), um sie mit ihrer Anwendung zu öffnen.
• Wählen Sie eine Datei aus und drücken Sie die Leertaste (oder „Vorschau“), um sie anzusehen.
• Ziehen Sie Dateien oder Ordner aus der Liste in eine Dateiverwaltung, um sie zu kopieren.
• Tippen Sie in das Suchfeld, um nur Namen zu zeigen, die den Text enthalten.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <extracomment>English: Extracting the whole archive: the task window shows the job.</extracomment>
            <translation>Das ganze Archiv wird entpackt: Das Aufgabenfenster zeigt den Vorgang.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <extracomment>English: Nothing to extract: the selected folders hold no files.</extracomment>
            <translation>Nichts zu entpacken: Die ausgewählten Ordner enthalten keine Dateien.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <extracomment>English: Extracting %n file: the task window shows the job. | Extracting %n files: the task window shows the job.</extracomment>
            <translation>
                <numerusform>%n Datei wird entpackt: Das Aufgabenfenster zeigt den Vorgang.</numerusform>
                <numerusform>%n Dateien werden entpackt: Das Aufgabenfenster zeigt den Vorgang.</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Ziel auswählen</translation>
        </message>
        <message>
            <source>Extract...</source>
            <extracomment>English: Extracting…</extracomment>
            <translation>Wird entpackt …</translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <extracomment>English: The extraction was cancelled; what was written stays in “%1”.</extracomment>
            <translation>Das Entpacken wurde abgebrochen; was bereits geschrieben wurde, bleibt in „%1“.</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <extracomment>English: %n item could not be written. | %n items could not be written.</extracomment>
            <translation>
                <numerusform>%n Objekt konnte nicht geschrieben werden.</numerusform>
                <numerusform>%n Objekte konnten nicht geschrieben werden.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <extracomment>English: These items could not be written:
%1</extracomment>
            <translation>Diese Objekte konnten nicht geschrieben werden:
%1</translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <extracomment>English: Extracted %n item into “%1”. | Extracted %n items into “%1”.</extracomment>
            <translation>
                <numerusform>%n Objekt wurde nach „%1“ entpackt.</numerusform>
                <numerusform>%n Objekte wurden nach „%1“ entpackt.</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <extracomment>English: Extracted from “%1”</extracomment>
            <translation>Aus „%1“ entpackt</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <extracomment>English: Preparing the files…</extracomment>
            <translation>Dateien werden vorbereitet …</translation>
        </message>
        <message>
            <source>Opening…</source>
            <extracomment>English: Opening…</extracomment>
            <translation>Wird geöffnet …</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Diese Datei ist zu groß für eine Vorschau.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <extracomment>English: %n entry, %1 in all | %n entries, %1 in all</extracomment>
            <translation>
                <numerusform>%n Eintrag, insgesamt %1</numerusform>
                <numerusform>%n Einträge, insgesamt %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <extracomment>English: %n entry read | %n entries read</extracomment>
            <translation>
                <numerusform>%n Eintrag gelesen</numerusform>
                <numerusform>%n Einträge gelesen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <extracomment>English: %n item written | %n items written</extracomment>
            <translation>
                <numerusform>%n Objekt geschrieben</numerusform>
                <numerusform>%n Objekte geschrieben</numerusform>
            </translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <extracomment>English: Check every file of the archive without extracting it</extracomment>
            <translation>Jede Datei des Archivs prüfen, ohne es zu entpacken</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <extracomment>English: Testing “%1” in the task window.</extracomment>
            <translation>„%1“ wird im Aufgabenfenster geprüft.</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Hinzufügen …</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <extracomment>English: Add files and folders to the archive (into the selected folder)</extracomment>
            <translation>Dateien und Ordner zum Archiv hinzufügen (in den ausgewählten Ordner)</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <extracomment>English: New Folder…</extracomment>
            <translation>Neuer Ordner …</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <extracomment>English: Make a new folder in the archive</extracomment>
            <translation>Einen neuen Ordner im Archiv anlegen</translation>
        </message>
        <message>
            <source>Rename…</source>
            <extracomment>English: Rename…</extracomment>
            <translation>Umbenennen …</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <extracomment>English: Rename the selected item (F2)</extracomment>
            <translation>Das ausgewählte Objekt umbenennen (F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>English: Delete</extracomment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <extracomment>English: Delete the selected items from the archive (Delete)</extracomment>
            <translation>Die ausgewählten Objekte aus dem Archiv löschen (Entf)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <extracomment>English: Ignore</extracomment>
            <translation>Ignorieren</translation>
        </message>
        <message>
            <source>Update</source>
            <extracomment>English: Update</extracomment>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <extracomment>English: The archive was not changed.</extracomment>
            <translation>Das Archiv wurde nicht geändert.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <extracomment>English: No archive is shown.</extracomment>
            <translation>Es wird kein Archiv angezeigt.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <extracomment>English: The folder that holds the archive cannot be written, so the archive cannot be changed.</extracomment>
            <translation>In den Ordner, der das Archiv enthält, kann nicht geschrieben werden, daher kann das Archiv nicht geändert werden.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <extracomment>English: The archive is read-only, so it cannot be changed.</extracomment>
            <translation>Das Archiv ist schreibgeschützt und kann daher nicht geändert werden.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <extracomment>English: … and %n more | … and %n more</extracomment>
            <translation>
                <numerusform>… und %n weiteres</numerusform>
                <numerusform>… und %n weitere</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <extracomment>English: Select files and folders to add to the archive</extracomment>
            <translation>Dateien und Ordner auswählen, die zum Archiv hinzugefügt werden</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <extracomment>English: “%1” holds the archive itself and cannot be added to it.</extracomment>
            <translation>„%1“ enthält das Archiv selbst und kann ihm nicht hinzugefügt werden.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <extracomment>English: “%1” cannot be added: an item of that name and another kind is already there.</extracomment>
            <translation>„%1“ kann nicht hinzugefügt werden: Ein Objekt dieses Namens, aber anderer Art ist bereits vorhanden.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <extracomment>English: Added %n item to “%1”. | Added %n items to “%1”.</extracomment>
            <translation>
                <numerusform>%n Objekt zu „%1“ hinzugefügt.</numerusform>
                <numerusform>%n Objekte zu „%1“ hinzugefügt.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <extracomment>English: These items are already in “%1”; what is added takes their place:
%2</extracomment>
            <translation>Diese Objekte sind bereits in „%1“; das Hinzugefügte tritt an ihre Stelle:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>English: Replace</extracomment>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>New Folder</source>
            <extracomment>English: New Folder</extracomment>
            <translation>Neuer Ordner</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <extracomment>English: New Folder %1</extracomment>
            <translation>Neuer Ordner %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <extracomment>English: Name of the new folder:</extracomment>
            <translation>Name des neuen Ordners:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A folder's name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Der Name eines Ordners darf nicht leer, „.“ oder „..“ sein und kein „/“ enthalten.</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <extracomment>English: An item named “%1” is already there.</extracomment>
            <translation>Ein Objekt namens „%1“ ist bereits vorhanden.</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <extracomment>English: Made the folder “%1”.</extracomment>
            <translation>Der Ordner „%1“ wurde angelegt.</translation>
        </message>
        <message>
            <source>Rename</source>
            <extracomment>English: Rename</extracomment>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <extracomment>English: New name of “%1”:</extracomment>
            <translation>Neuer Name für „%1“:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Ein Name darf nicht leer, „.“ oder „..“ sein und kein „/“ enthalten.</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <extracomment>English: Renamed “%1” to “%2”.</extracomment>
            <translation>„%1“ wurde in „%2“ umbenannt.</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <extracomment>English:  (folder, with all it holds)</extracomment>
            <translation> (Ordner, mit allem, was er enthält)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <extracomment>English: Deleting these items would leave the archive empty; to remove everything, delete the archive file.</extracomment>
            <translation>Das Löschen dieser Objekte würde das Archiv leeren; um alles zu entfernen, löschen Sie die Archivdatei.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <extracomment>English: Delete “%1” from “%2”? This cannot be undone.</extracomment>
            <translation>„%1“ aus „%2“ löschen? Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <extracomment>English: Delete this item from “%1”? This cannot be undone.
%2 | Delete these %n items from “%1”? This cannot be undone.
%2</extracomment>
            <translation>
                <numerusform>Dieses Objekt aus „%1“ löschen? Das kann nicht rückgängig gemacht werden.
%2</numerusform>
                <numerusform>Diese %n Objekte aus „%1“ löschen? Das kann nicht rückgängig gemacht werden.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <extracomment>English: Deleted %n item. | Deleted %n items.</extracomment>
            <translation>
                <numerusform>%n Objekt gelöscht.</numerusform>
                <numerusform>%n Objekte gelöscht.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <extracomment>English: The archive's password is needed to change it:</extracomment>
            <translation>Zum Ändern wird das Passwort des Archivs benötigt:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <extracomment>English: Writing the changed archive…</extracomment>
            <translation>Das geänderte Archiv wird geschrieben …</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <extracomment>English: The change was cancelled; “%1” is as it was.</extracomment>
            <translation>Die Änderung wurde abgebrochen; „%1“ ist unverändert.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <extracomment>English: “%1” was not changed: %2</extracomment>
            <translation>„%1“ wurde nicht geändert: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <extracomment>English: “%1” was not changed: “%2” could not be read: %3</extracomment>
            <translation>„%1“ wurde nicht geändert: „%2“ konnte nicht gelesen werden: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <extracomment>English: “%1” was not changed.</extracomment>
            <translation>„%1“ wurde nicht geändert.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <extracomment>English: Checking the changed archive…</extracomment>
            <translation>Das geänderte Archiv wird geprüft …</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <extracomment>English: Replacing the archive…</extracomment>
            <translation>Das Archiv wird ersetzt …</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <extracomment>English: “%1” was changed in another program. Update it in “%2”?</extracomment>
            <translation>„%1“ wurde in einem anderen Programm geändert. In „%2“ aktualisieren?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <extracomment>English: Updated “%1” in the archive.</extracomment>
            <translation>„%1“ wurde im Archiv aktualisiert.</translation>
        </message>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <extracomment>English: Show the archive's format, sizes, comment and checksum</extracomment>
            <translation>Format, Größen, Kommentar und Prüfsumme des Archivs anzeigen</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Hier kann nur jeweils ein Archiv geöffnet werden.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <extracomment>English: This file is not an archive that Tarnvale can open.</extracomment>
            <translation>Diese Datei ist kein Archiv, das Tarnvale öffnen kann.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <extracomment>English: The archive is no longer there.</extracomment>
            <translation>Das Archiv ist nicht mehr vorhanden.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <extracomment>English: The folder that holds the archive cannot be written.</extracomment>
            <translation>In den Ordner, der das Archiv enthält, kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <extracomment>English: Archives of this kind cannot be changed by Tarnvale.</extracomment>
            <translation>Archive dieser Art kann Tarnvale nicht ändern.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <extracomment>English: The changed archive does not read back intact: %1</extracomment>
            <translation>Das geänderte Archiv lässt sich nicht fehlerfrei zurücklesen: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <extracomment>English: The changed archive does not hold the entries it should.</extracomment>
            <translation>Das geänderte Archiv enthält nicht die Einträge, die es enthalten sollte.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <extracomment>English: The archive was changed by another program meanwhile.</extracomment>
            <translation>Das Archiv wurde inzwischen von einem anderen Programm geändert.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <extracomment>English: No error.</extracomment>
            <translation>Kein Fehler.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <extracomment>English: An unknown error occurred.</extracomment>
            <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <extracomment>English: The archive file could not be opened or read.</extracomment>
            <translation>Die Archivdatei konnte nicht geöffnet oder gelesen werden.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <extracomment>English: The file is not an archive of a supported format.</extracomment>
            <translation>Die Datei ist kein Archiv in einem unterstützten Format.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <extracomment>English: The archive is damaged or incomplete.</extracomment>
            <translation>Das Archiv ist beschädigt oder unvollständig.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <extracomment>English: The archive format is not supported.</extracomment>
            <translation>Das Archivformat wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <extracomment>English: The compression method is not supported.</extracomment>
            <translation>Die Kompressionsmethode wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <extracomment>English: The file is encrypted and needs a password.</extracomment>
            <translation>Die Datei ist verschlüsselt und benötigt ein Passwort.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <extracomment>English: The password is wrong.</extracomment>
            <translation>Das Passwort ist falsch.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <extracomment>English: A volume of the archive is missing.</extracomment>
            <translation>Ein Teil des Archivs fehlt.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <extracomment>English: The file could not be written.</extracomment>
            <translation>Die Datei konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <extracomment>English: There is not enough free space in the destination folder.</extracomment>
            <translation>Im Zielordner ist nicht genug Speicherplatz frei.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <extracomment>English: Permission denied.</extracomment>
            <translation>Zugriff verweigert.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <extracomment>English: Stopped by the user.</extracomment>
            <translation>Vom Benutzer abgebrochen.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <extracomment>English: The item's name or link leads outside the destination folder.</extracomment>
            <translation>Der Name oder die Verknüpfung des Objekts führt aus dem Zielordner hinaus.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <extracomment>English: Device files, pipes and sockets are not extracted.</extracomment>
            <translation>Gerätedateien, Pipes und Sockets werden nicht entpackt.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <extracomment>English: The file name is too long.</extracomment>
            <translation>Der Dateiname ist zu lang.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <extracomment>English: There is not enough memory.</extracomment>
            <translation>Es ist nicht genug Arbeitsspeicher vorhanden.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <extracomment>English: The item is encrypted with a method that Tarnvale cannot decrypt.</extracomment>
            <translation>Das Objekt ist mit einem Verfahren verschlüsselt, das Tarnvale nicht entschlüsseln kann.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <extracomment>English: An item with the same name already exists.</extracomment>
            <translation>Ein Objekt mit demselben Namen ist bereits vorhanden.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <extracomment>English: The file that the link refers to was not extracted.</extracomment>
            <translation>Die Datei, auf die die Verknüpfung verweist, wurde nicht entpackt.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <extracomment>English: This archive needs a program that is not installed.</extracomment>
            <translation>Dieses Archiv benötigt ein Programm, das nicht installiert ist.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <extracomment>English: This version of the archive format is not supported.</extracomment>
            <translation>Diese Version des Archivformats wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</extracomment>
            <translation>Das Archiv entpackt sich zu weit mehr, als es plausibel enthalten kann. Es soll vielleicht die Festplatte füllen.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <extracomment>English: This StuffIt X archive cannot be read: the format is not publicly documented.</extracomment>
            <translation>Dieses StuffIt-X-Archiv kann nicht gelesen werden: Das Format ist nicht öffentlich dokumentiert.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>"%1" is missing.</source>
            <extracomment>English: “%1” is missing.</extracomment>
            <translation>„%1“ fehlt.</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <extracomment>English: This archive needs the program “%1” (package %2), which is not installed.</extracomment>
            <translation>Dieses Archiv benötigt das Programm „%1“ (Paket %2), das nicht installiert ist.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <extracomment>English: “%1” could not be found.</extracomment>
            <translation>„%1“ wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <extracomment>English: “%1” cannot be extracted: it is not an archive, or its format is not supported.</extracomment>
            <translation>„%1“ kann nicht entpackt werden: Es ist kein Archiv, oder sein Format wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <extracomment>English: Could not read the contents of “%1”. %2</extracomment>
            <translation>Der Inhalt von „%1“ konnte nicht gelesen werden. %2</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <extracomment>English: The destination folder “%1” does not exist.</extracomment>
            <translation>Der Zielordner „%1“ existiert nicht.</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <extracomment>English: Could not extract “%1”. %2</extracomment>
            <translation>„%1“ konnte nicht entpackt werden. %2</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <extracomment>English: “%1” needs a password.</extracomment>
            <translation>„%1“ benötigt ein Passwort.</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <extracomment>English: Could not extract “%1” from “%2”.
%3</extracomment>
            <translation>„%1“ konnte nicht aus „%2“ entpackt werden.
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <extracomment>English: Could not extract “%1” from “%2”. %3</extracomment>
            <translation>„%1“ konnte nicht aus „%2“ entpackt werden. %3</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: “%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</extracomment>
            <translation>„%1“ in „%2“ ist auf %3 angewachsen, mehr als die %4, die sein Archiv plausibel enthalten kann. Es soll vielleicht die Festplatte füllen. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <extracomment>English: The extracted items could not be moved to “%1”. They were kept in “%2”.</extracomment>
            <translation>Die entpackten Objekte konnten nicht nach „%1“ verschoben werden. Sie wurden in „%2“ behalten.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <extracomment>English: %n entry is missing: %1. | %n entries are missing: %1.</extracomment>
            <translation>
                <numerusform>%n Eintrag fehlt: %1.</numerusform>
                <numerusform>%n Einträge fehlen: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <extracomment>English: and %n more | and %n more</extracomment>
            <translation>
                <numerusform>und %n weiterer</numerusform>
                <numerusform>und %n weitere</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <extracomment>English: “%1” could not be read to its end, so what was extracted into “%2” is incomplete.</extracomment>
            <translation>„%1“ konnte nicht bis zum Ende gelesen werden, daher ist das nach „%2“ Entpackte unvollständig.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>Der Inhalt befindet sich in „%1“.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>All %Ln files are intact</source>
            <extracomment>English: The one file is intact | All %Ln files are intact</extracomment>
            <translation>
                <numerusform>Die eine Datei ist intakt</numerusform>
                <numerusform>Alle %Ln Dateien sind intakt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <extracomment>English: %Ln file is damaged: %1. | %Ln files are damaged: %1.</extracomment>
            <translation>
                <numerusform>%Ln Datei ist beschädigt: %1.</numerusform>
                <numerusform>%Ln Dateien sind beschädigt: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <extracomment>English: %Ln file could not be checked: %1. | %Ln files could not be checked: %1.</extracomment>
            <translation>
                <numerusform>%Ln Datei konnte nicht geprüft werden: %1.</numerusform>
                <numerusform>%Ln Dateien konnten nicht geprüft werden: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <extracomment>English: The other file is intact. | The other %Ln files are intact.</extracomment>
            <translation>
                <numerusform>Die andere Datei ist intakt.</numerusform>
                <numerusform>Die anderen %Ln Dateien sind intakt.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <extracomment>English: The archive could not be tested. %1</extracomment>
            <translation>Das Archiv konnte nicht geprüft werden. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <extracomment>English: The archive could not be read to its end. %1</extracomment>
            <translation>Das Archiv konnte nicht bis zum Ende gelesen werden. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Eigenschaften</translation>
        </message>
        <message>
            <source>Archive:</source>
            <extracomment>English: Archive:</extracomment>
            <translation>Archiv:</translation>
        </message>
        <message>
            <source>Format:</source>
            <extracomment>English: Format:</extracomment>
            <translation>Format:</translation>
        </message>
        <message>
            <source>Methods:</source>
            <extracomment>English: Methods:</extracomment>
            <translation>Methoden:</translation>
        </message>
        <message>
            <source>Volumes:</source>
            <extracomment>English: Volumes:</extracomment>
            <translation>Teile:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <extracomment>English: Size on disk:</extracomment>
            <translation>Größe auf dem Datenträger:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <extracomment>English: Unpacked size:</extracomment>
            <translation>Entpackte Größe:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <extracomment>English: Contents:</extracomment>
            <translation>Inhalt:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <extracomment>English: Encrypted:</extracomment>
            <translation>Verschlüsselt:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <extracomment>English: Created by:</extracomment>
            <translation>Erstellt mit:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <extracomment>English: Comment:</extracomment>
            <translation>Kommentar:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <extracomment>English: SHA-256:</extracomment>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <extracomment>English: Properties of “%1”</extracomment>
            <translation>Eigenschaften von „%1“</translation>
        </message>
        <message>
            <source>Reading…</source>
            <extracomment>English: Reading…</extracomment>
            <translation>Wird gelesen …</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <extracomment>English: Waiting…</extracomment>
            <translation>Wartet …</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>English: %Ln file | %Ln files</extracomment>
            <translation>
                <numerusform>%Ln Datei</numerusform>
                <numerusform>%Ln Dateien</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <extracomment>English: %Ln folder | %Ln folders</extracomment>
            <translation>
                <numerusform>%Ln Ordner</numerusform>
                <numerusform>%Ln Ordner</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <extracomment>English: Unknown</extracomment>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <extracomment>English: (compressed to %1 %)</extracomment>
            <translation>(komprimiert auf %1 %)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <extracomment>English: Yes, the names too</extracomment>
            <translation>Ja, auch die Namen</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <extracomment>English: Yes, %Ln file, but not the names | Yes, %Ln files, but not the names</extracomment>
            <translation>
                <numerusform>Ja, %Ln Datei, aber nicht die Namen</numerusform>
                <numerusform>Ja, %Ln Dateien, aber nicht die Namen</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <extracomment>English: Not recorded</extracomment>
            <translation>Nicht vermerkt</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <extracomment>English: %Ln volume: %1 | %Ln volumes: %1</extracomment>
            <translation>
                <numerusform>%Ln Teil: %1</numerusform>
                <numerusform>%Ln Teile: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <extracomment>English: One file</extracomment>
            <translation>Eine Datei</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>English: None</extracomment>
            <translation>Keiner</translation>
        </message>
        <message>
            <source>Computing…</source>
            <extracomment>English: Computing…</extracomment>
            <translation>Wird berechnet …</translation>
        </message>
        <message>
            <source>Stopped</source>
            <extracomment>English: Stopped</extracomment>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <extracomment>English: The file could not be read.</extracomment>
            <translation>Die Datei konnte nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <extracomment>English: %1 and %n more volume | %1 and %n more volumes</extracomment>
            <translation>
                <numerusform>%1 und %n weiterer Teil</numerusform>
                <numerusform>%1 und %n weitere Teile</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <extracomment>English: Preparing to extract “%1”…</extracomment>
            <translation>„%1“ wird vorbereitet …</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <extracomment>English: Extracting “%1”</extracomment>
            <translation>„%1“ wird entpackt</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Keep going</source>
            <extracomment>English: Keep going</extracomment>
            <translation>Weitermachen</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <extracomment>English: Enter the password for “%1”</extracomment>
            <translation>Geben Sie das Passwort für „%1“ ein</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <extracomment>English: Choose how the file names in “%1” are encoded:</extracomment>
            <translation>Wählen Sie die Zeichenkodierung der Dateinamen in „%1“:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <extracomment>English: Preparing to test “%1”…</extracomment>
            <translation>Prüfung von „%1“ wird vorbereitet …</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <extracomment>English: Testing “%1”</extracomment>
            <translation>„%1“ wird geprüft</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Modified</source>
            <extracomment>English: Modified</extracomment>
            <translation>Geändert</translation>
        </message>
    </context>
    <context>
        <name>ORBaseViewCter</name>
        <message>
            <source>Opened "%1".</source>
            <extracomment>English: Opened “%1”.</extracomment>
            <translation>„%1“ wurde geöffnet.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <extracomment>English: No application is set up to open “%1”.</extracomment>
            <translation>Keine Anwendung ist zum Öffnen von „%1“ eingerichtet.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <extracomment>English: No application is set up to open “%1” (%2).</extracomment>
            <translation>Keine Anwendung ist zum Öffnen von „%1“ (%2) eingerichtet.</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <extracomment>English: There is nothing to compress.</extracomment>
            <translation>Es gibt nichts zu komprimieren.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <extracomment>English: Archives of the kind “%1” cannot be written.</extracomment>
            <translation>Archive der Art „%1“ können nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <extracomment>English: There is nothing to compress: every item is among the names left out.</extracomment>
            <translation>Es gibt nichts zu komprimieren: Jedes Objekt gehört zu den ausgelassenen Namen.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <extracomment>English: Volumes must hold at least 64 KB.</extracomment>
            <translation>Teile müssen mindestens 64 KB groß sein.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <extracomment>English: The archive “%1” could not be written: %2</extracomment>
            <translation>Das Archiv „%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <extracomment>English: “%1” could not be compressed: %2</extracomment>
            <translation>„%1“ konnte nicht komprimiert werden: %2</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <extracomment>English: “%1” is not an absolute path.</extracomment>
            <translation>„%1“ ist kein absoluter Pfad.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <extracomment>English: This version of Tarnvale cannot list archives yet.</extracomment>
            <translation>Diese Version von Tarnvale kann noch keine Archive auflisten.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <extracomment>English: This version of Tarnvale cannot compress files yet.</extracomment>
            <translation>Diese Version von Tarnvale kann noch keine Dateien komprimieren.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <extracomment>English: Detect automatically</extracomment>
            <translation>Automatisch erkennen</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <extracomment>English: Default encoding</extracomment>
            <translation>Standardkodierung</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <extracomment>English: Choose how the file names in this archive are encoded:</extracomment>
            <translation>Wählen Sie die Zeichenkodierung der Dateinamen in diesem Archiv:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Fortfahren</translation>
        </message>
    </context>
    <context>
        <name>ORExtractionProgress</name>
        <message numerus="yes">
            <source>%n second(s) left</source>
            <extracomment>English: %n second left | %n seconds left</extracomment>
            <translation>
                <numerusform>noch %n Sekunde</numerusform>
                <numerusform>noch %n Sekunden</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <extracomment>English: %n minute left | %n minutes left</extracomment>
            <translation>
                <numerusform>noch %n Minute</numerusform>
                <numerusform>noch %n Minuten</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <extracomment>English: %1 h %2 min left</extracomment>
            <translation>noch %1 Std. %2 Min.</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>%1 (%2%)</source>
            <extracomment>English: %1 (%2%)</extracomment>
            <translation>%1 (%2 %)</translation>
        </message>
        <message>
            <source>%1%</source>
            <extracomment>English: %1%</extracomment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>English: , </extracomment>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>ORFastZipWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>Die Datei hat sich beim Lesen verändert.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <extracomment>English: Tarnvale cannot change archives of this kind.</extracomment>
            <translation>Archive dieser Art kann Tarnvale nicht ändern.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <extracomment>English: Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</extracomment>
            <translation>Tarnvale liest %1-Archive, kann sie aber nicht ändern: Nur Zip-, 7z- und Tar-Archive (auch mit gzip, bzip2, xz oder zstd komprimiert) können geändert werden.</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>Die Datei hat sich beim Lesen verändert.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <extracomment>English: It is a hard link to “%1”, which would be gone.</extracomment>
            <translation>Es ist ein harter Link auf „%1“, das wegfallen würde.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <extracomment>English: Archives of the kind “%1” cannot be changed.</extracomment>
            <translation>Archive der Art „%1“ können nicht geändert werden.</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <extracomment>English: &amp;Open Archive…</extracomment>
            <translation>Archiv &amp;öffnen …</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <extracomment>English: Extract &amp;Here…</extracomment>
            <translation>&amp;Hier entpacken …</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <extracomment>English: Ctrl+E</extracomment>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <extracomment>English: Extract to &amp;Desktop…</extracomment>
            <translation>Auf den &amp;Schreibtisch entpacken …</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <extracomment>English: Ctrl+Shift+D</extracomment>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <extracomment>English: Extract &amp;to…</extracomment>
            <translation>Entpacken &amp;nach …</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <extracomment>English: Ctrl+Shift+E</extracomment>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <extracomment>English: &amp;Compress…</extracomment>
            <translation>&amp;Komprimieren …</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <extracomment>English: Ctrl+Shift+C</extracomment>
            <translation>Ctrl+Shift+C</translation>
        </message>
        <message>
            <source>Open &amp;Winmail…</source>
            <extracomment>English: Open &amp;Winmail…</extracomment>
            <translation>&amp;Winmail öffnen …</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <extracomment>English: Ctrl+Shift+O</extracomment>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Preferences…</source>
            <extracomment>English: &amp;Preferences…</extracomment>
            <translation>&amp;Einstellungen …</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <extracomment>English: Ctrl+,</extracomment>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <extracomment>English: &amp;Quit</extracomment>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <extracomment>English: Select &amp;All</extracomment>
            <translation>&amp;Alles auswählen</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <extracomment>English: &amp;Extract</extracomment>
            <translation>&amp;Entpacken</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <extracomment>English: &amp;Compress</extracomment>
            <translation>&amp;Komprimieren</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <extracomment>English: &amp;Winmail</extracomment>
            <translation>&amp;Winmail</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <extracomment>English: &amp;Task Window</extracomment>
            <translation>&amp;Aufgabenfenster</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <extracomment>English: Ctrl+T</extracomment>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <extracomment>English: &amp;Main Window</extracomment>
            <translation>&amp;Hauptfenster</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <extracomment>English: Ctrl+0</extracomment>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <extracomment>English: &amp;How to Use</extracomment>
            <translation>&amp;Bedienung</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <extracomment>English: &amp;About Tarnvale</extracomment>
            <translation>Ü&amp;ber Tarnvale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <extracomment>English: &amp;File</extracomment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <extracomment>English: &amp;Edit</extracomment>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <extracomment>English: &amp;View</extracomment>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <extracomment>English: &amp;Window</extracomment>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <extracomment>English: &amp;Help</extracomment>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Ein Archiv zum Durchsuchen auswählen</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Zu komprimierende Dateien und Ordner auswählen</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <extracomment>English: Select a winmail.dat file or a mail</extracomment>
            <translation>Eine winmail.dat-Datei oder eine E-Mail auswählen</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <extracomment>English: How to Use Tarnvale</extracomment>
            <translation>So benutzen Sie Tarnvale</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <extracomment>English: &lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</extracomment>
            <translation>&lt;h3&gt;Entpacken&lt;/h3&gt;&lt;p&gt;Legen Sie Archive im Bereich „Entpacken“ ab, um ihren Inhalt zu sehen, oder wählen Sie im Menü „Datei“ „Hier entpacken“, „Auf den Schreibtisch entpacken“ oder „Entpacken nach …“. Wohin Archive ohne Nachfrage entpackt werden, legen Sie in den Einstellungen fest.&lt;/p&gt;&lt;h3&gt;Komprimieren&lt;/h3&gt;&lt;p&gt;Legen Sie Dateien und Ordner im Bereich „Komprimieren“ ab, wählen Sie die Art des Archivs und, wenn Sie möchten, ein Passwort, und klicken Sie dann auf „Komprimieren“.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Legen Sie eine winmail.dat-Datei oder eine E-Mail im Bereich „Winmail“ ab, um die Nachricht zu lesen und die mitgeschickten Dateien zu speichern.&lt;/p&gt;&lt;p&gt;Das Aufgabenfenster zeigt jeden laufenden Entpackvorgang.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <extracomment>English: Qt %1</extracomment>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <extracomment>English: 7-Zip: not installed</extracomment>
            <translation>7-Zip: nicht installiert</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <extracomment>English: About Tarnvale</extracomment>
            <translation>Über Tarnvale</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <extracomment>English: &lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</extracomment>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Entpackt, durchsucht und erstellt Archive und öffnet winmail.dat-Dateien.</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <extracomment>English: Te&amp;st Archive…</extracomment>
            <translation>Archiv &amp;prüfen …</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <extracomment>English: Ctrl+Shift+T</extracomment>
            <translation>Ctrl+Shift+T</translation>
        </message>
    </context>
    <context>
        <name>ORMainWinController</name>
        <message>
            <source>Functions</source>
            <extracomment>English: Functions</extracomment>
            <translation>Funktionen</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <extracomment>English: Open folder</extracomment>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Tarnvale</source>
            <extracomment>English: Tarnvale</extracomment>
            <translation>Tarnvale</translation>
        </message>
    </context>
    <context>
        <name>ORPackFilesModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Größe</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Drop files and folders here to compress them</source>
            <extracomment>English: Drop files and folders here to compress them</extracomment>
            <translation>Legen Sie Dateien und Ordner hier ab, um sie zu komprimieren</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <extracomment>English: Add Files or Folders…</extracomment>
            <translation>Dateien oder Ordner hinzufügen …</translation>
        </message>
        <message>
            <source>Kind:</source>
            <extracomment>English: Kind:</extracomment>
            <translation>Art:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <extracomment>English: Archive name:</extracomment>
            <translation>Archivname:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <extracomment>English: Each folder gets its own archive, and the files one together.</extracomment>
            <translation>Jeder Ordner erhält ein eigenes Archiv, die Dateien ein gemeinsames.</translation>
        </message>
        <message>
            <source>Password:</source>
            <extracomment>English: Password:</extracomment>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>No password</source>
            <extracomment>English: No password</extracomment>
            <translation>Kein Passwort</translation>
        </message>
        <message>
            <source>Show password</source>
            <extracomment>English: Show password</extracomment>
            <translation>Passwort anzeigen</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <extracomment>English: Confirm:</extracomment>
            <translation>Bestätigen:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <extracomment>English: Show in folder</extracomment>
            <translation>Im Ordner anzeigen</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Hinzufügen …</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <extracomment>English: Add files and folders to the list</extracomment>
            <translation>Dateien und Ordner zur Liste hinzufügen</translation>
        </message>
        <message>
            <source>Clear list</source>
            <extracomment>English: Clear list</extracomment>
            <translation>Liste leeren</translation>
        </message>
        <message>
            <source>Compress…</source>
            <extracomment>English: Compress…</extracomment>
            <translation>Komprimieren …</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <extracomment>English: The passwords do not match.</extracomment>
            <translation>Die Passwörter stimmen nicht überein.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Die Liste leeren? Nur die Liste wird geleert: Es wird keine Datei von der Festplatte gelöscht.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Zu komprimierende Dateien und Ordner auswählen</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Ziel auswählen</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>English: Compress</extracomment>
            <translation>Komprimieren</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <extracomment>English: There is nothing to compress yet: drop files and folders here, or add them with Add…</extracomment>
            <translation>Noch gibt es nichts zu komprimieren: Legen Sie Dateien und Ordner hier ab oder fügen Sie sie mit „Hinzufügen …“ hinzu.</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <extracomment>English: Compressing…</extracomment>
            <translation>Wird komprimiert …</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <extracomment>English: Compressed into “%1”.</extracomment>
            <translation>In „%1“ komprimiert.</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <extracomment>English: Compressed into %1.</extracomment>
            <translation>In %1 komprimiert.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <extracomment>English: Compression finished</extracomment>
            <translation>Komprimieren abgeschlossen</translation>
        </message>
        <message>
            <source>Compression:</source>
            <extracomment>English: Compression:</extracomment>
            <translation>Kompression:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <extracomment>English: Store keeps the files as they are; Best makes the smallest archive and takes longest</extracomment>
            <translation>„Speichern“ behält die Dateien, wie sie sind; „Beste“ erzeugt das kleinste Archiv und dauert am längsten</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <extracomment>English: Solid archive</extracomment>
            <translation>Solides Archiv</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <extracomment>English: Compresses the files as one block: a smaller archive, but taking out a single file takes longer</extracomment>
            <translation>Komprimiert die Dateien als einen Block: ein kleineres Archiv, aber das Herausholen einer einzelnen Datei dauert länger</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <extracomment>English: Split into volumes of</extracomment>
            <translation>In Teile aufteilen zu je</translation>
        </message>
        <message>
            <source> MB</source>
            <extracomment>English:  MB</extracomment>
            <translation> MB</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <extracomment>English: Tarnvale and 7-Zip open the set from any volume.</extracomment>
            <translation>Tarnvale und 7-Zip öffnen den ganzen Satz von jedem Teil aus.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <extracomment>English: Leave out files named</extracomment>
            <translation>Dateien mit diesen Namen auslassen</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <extracomment>English: Names separated by commas, left out at any depth; * stands for any characters and ? for one</extracomment>
            <translation>Namen durch Kommas getrennt, in jeder Tiefe ausgelassen; * steht für beliebige Zeichen und ? für eines</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <extracomment>English: Encrypt file names</extracomment>
            <translation>Dateinamen verschlüsseln</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <extracomment>English: Without the password, not even the names of the files can be read</extracomment>
            <translation>Ohne das Passwort sind nicht einmal die Namen der Dateien lesbar</translation>
        </message>
        <message>
            <source>Store</source>
            <extracomment>English: Store</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>English: Fast</extracomment>
            <translation>Schnell</translation>
        </message>
        <message>
            <source>Normal</source>
            <extracomment>English: Normal</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Best</source>
            <extracomment>English: Best</extracomment>
            <translation>Beste</translation>
        </message>
        <message numerus="yes">
            <source>Compressed into %n files, “%1” to “%2”.</source>
            <extracomment>English: Compressed into %n file, “%1” to “%2”. | Compressed into %n files, “%1” to “%2”.</extracomment>
            <translation>
                <numerusform>In %n Datei komprimiert, „%1“ bis „%2“.</numerusform>
                <numerusform>In %n Dateien komprimiert, „%1“ bis „%2“.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Falsches Passwort, bitte erneut versuchen.</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <extracomment>English: Use it for every archive of this batch</extracomment>
            <translation>Für jedes Archiv dieses Vorgangs verwenden</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <extracomment>English: Password encoding:</extracomment>
            <translation>Passwortkodierung:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <extracomment>English: Where opened archives are extracted</extracomment>
            <translation>Wohin geöffnete Archive entpackt werden</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <extracomment>English: Next to the archive</extracomment>
            <translation>Neben das Archiv</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <extracomment>English: Into this folder:</extracomment>
            <translation>In diesen Ordner:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <extracomment>English: Choose…</extracomment>
            <translation>Auswählen …</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <extracomment>English: Ask each time</extracomment>
            <translation>Jedes Mal fragen</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <extracomment>English: Extracted items</extracomment>
            <translation>Entpackte Objekte</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <extracomment>English: Create a folder:</extracomment>
            <translation>Einen Ordner erstellen:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <extracomment>English: Give a created folder the archive's modification date</extracomment>
            <translation>Einem erstellten Ordner das Änderungsdatum des Archivs geben</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <extracomment>English: Change the date of a single item extracted without a folder</extracomment>
            <translation>Das Datum eines einzelnen ohne Ordner entpackten Objekts ändern</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <extracomment>English: Move the archive to the Trash after an extraction without errors</extracomment>
            <translation>Das Archiv nach fehlerfreiem Entpacken in den Papierkorb verschieben</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <extracomment>English: Show the extracted items in the file manager</extracomment>
            <translation>Die entpackten Objekte in der Dateiverwaltung anzeigen</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <extracomment>English: File names in archives</extracomment>
            <translation>Dateinamen in Archiven</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <extracomment>English: Encoding:</extracomment>
            <translation>Kodierung:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <extracomment>English: Use a detected encoding without asking from:</extracomment>
            <translation>Eine erkannte Kodierung ohne Nachfrage verwenden ab:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <extracomment>English: % confidence</extracomment>
            <translation> % Sicherheit</translation>
        </message>
        <message>
            <source>Main window</source>
            <extracomment>English: Main window</extracomment>
            <translation>Hauptfenster</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <extracomment>English: List an opened archive’s contents instead of extracting it</extracomment>
            <translation>Inhalt eines geöffneten Archivs auflisten, statt es zu entpacken</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <extracomment>English: Show the functions in a sidebar instead of tabs</extracomment>
            <translation>Die Funktionen in einer Seitenleiste statt in Reitern zeigen</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <extracomment>English: Only when the archive holds more than one item</extracomment>
            <translation>Nur wenn das Archiv mehr als ein Objekt enthält</translation>
        </message>
        <message>
            <source>Always</source>
            <extracomment>English: Always</extracomment>
            <translation>Immer</translation>
        </message>
        <message>
            <source>Never</source>
            <extracomment>English: Never</extracomment>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Close</source>
            <extracomment>English: Close</extracomment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <extracomment>English: Select the folder to extract archives into</extracomment>
            <translation>Den Ordner auswählen, in den Archive entpackt werden</translation>
        </message>
        <message>
            <source>Choose</source>
            <extracomment>English: Choose</extracomment>
            <translation>Auswählen</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Diese Datei ist zu groß für eine Vorschau.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <extracomment>English: This image cannot be read.</extracomment>
            <translation>Dieses Bild kann nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <extracomment>English: Open with the default application</extracomment>
            <translation>Mit der Standardanwendung öffnen</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <extracomment>English: Only the first megabyte is shown.</extracomment>
            <translation>Nur das erste Megabyte wird angezeigt.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <extracomment>English: This PDF document cannot be read.</extracomment>
            <translation>Dieses PDF-Dokument kann nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>ORProgressOverlay</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ORReadErrorView</name>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message>
            <source>Tasks</source>
            <extracomment>English: Tasks</extracomment>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>No jobs</source>
            <extracomment>English: No jobs</extracomment>
            <translation>Keine Aufgaben</translation>
        </message>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <extracomment>English: Stop the job that has not finished yet? | Stop all %n jobs that have not finished yet?</extracomment>
            <translation>
                <numerusform>Den noch nicht abgeschlossenen Vorgang abbrechen?</numerusform>
                <numerusform>Alle %n noch nicht abgeschlossenen Vorgänge abbrechen?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Nein</translation>
        </message>
    </context>
    <context>
        <name>ORTransferText</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/s</translation>
        </message>
        <message numerus="yes">
            <source>About %n second(s) left</source>
            <extracomment>English: About %n second left | About %n seconds left</extracomment>
            <translation>
                <numerusform>Noch etwa %n Sekunde</numerusform>
                <numerusform>Noch etwa %n Sekunden</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <extracomment>English: About %n minute left | About %n minutes left</extracomment>
            <translation>
                <numerusform>Noch etwa %n Minute</numerusform>
                <numerusform>Noch etwa %n Minuten</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <extracomment>English: About %n hour left | About %n hours left</extracomment>
            <translation>
                <numerusform>Noch etwa %n Stunde</numerusform>
                <numerusform>Noch etwa %n Stunden</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <extracomment>English: Skip later errors</extracomment>
            <translation>Spätere Fehler überspringen</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Fortfahren</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailTreeModel</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <extracomment>English: “%1” failed its checksum: it may be damaged.</extracomment>
            <translation>„%1“ hat die Prüfsumme nicht bestanden: Die Datei ist möglicherweise beschädigt.</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Größe</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <extracomment>English: Drop a winmail.dat file or a mail (.eml) here</extracomment>
            <translation>Legen Sie eine winmail.dat-Datei oder eine E-Mail (.eml) hier ab</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <extracomment>English: Its attachments and its text are listed here, to preview or to save.</extracomment>
            <translation>Ihre Anhänge und ihr Text werden hier aufgelistet, zur Vorschau oder zum Speichern.</translation>
        </message>
        <message>
            <source>Message</source>
            <extracomment>English: Message</extracomment>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <extracomment>English: The message has no text.</extracomment>
            <translation>Die Nachricht hat keinen Text.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <extracomment>English: Message Text</extracomment>
            <translation>Nachrichtentext</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <extracomment>English: Show or hide the text of the message</extracomment>
            <translation>Den Text der Nachricht ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Vorschau der ausgewählten Datei (Leertaste)</translation>
        </message>
        <message>
            <source>Save…</source>
            <extracomment>English: Save…</extracomment>
            <translation>Speichern …</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <extracomment>English: Save the selected files, or the whole message when none is selected</extracomment>
            <translation>Die ausgewählten Dateien speichern, oder die ganze Nachricht, wenn nichts ausgewählt ist</translation>
        </message>
        <message>
            <source>Save All…</source>
            <extracomment>English: Save All…</extracomment>
            <translation>Alle speichern …</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <extracomment>English: Save every listed file into a folder</extracomment>
            <translation>Jede aufgelistete Datei in einen Ordner speichern</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <extracomment>English: No private folder can be made for the files of “%1”.</extracomment>
            <translation>Für die Dateien von „%1“ kann kein privater Ordner angelegt werden.</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <extracomment>English: Decoding %1…</extracomment>
            <translation>%1 wird dekodiert …</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <extracomment>English: (no subject)</extracomment>
            <translation>(kein Betreff)</translation>
        </message>
        <message>
            <source>From: %1 &lt;%2&gt;</source>
            <extracomment>English: From: %1 &lt;%2&gt;</extracomment>
            <translation>Von: %1 &lt;%2&gt;</translation>
        </message>
        <message>
            <source>From: %1</source>
            <extracomment>English: From: %1</extracomment>
            <translation>Von: %1</translation>
        </message>
        <message>
            <source>The mail "%1" holds no winmail.dat attachment.</source>
            <extracomment>English: The mail “%1” holds no winmail.dat attachment.</extracomment>
            <translation>Die E-Mail „%1“ enthält keinen winmail.dat-Anhang.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <extracomment>English: “%1” is not in a supported format, or it is damaged.</extracomment>
            <translation>„%1“ hat kein unterstütztes Format oder ist beschädigt.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <extracomment>English: Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</extracomment>
            <translation>Teile von „%1“ haben die Prüfsumme nicht bestanden; die aufgelisteten Dateien gehören nicht dazu, aber die Angaben der Nachricht könnten falsch sein.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <extracomment>English: “%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list. | “%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</extracomment>
            <translation>
                <numerusform>„%1“ ist beschädigt: Die Datei %2 hat die Prüfsumme nicht bestanden und ist möglicherweise unvollständig. Sie ist in der Liste markiert.</numerusform>
                <numerusform>„%1“ ist beschädigt: %n seiner Dateien haben die Prüfsumme nicht bestanden und sind möglicherweise unvollständig: %2. Sie sind in der Liste markiert.</numerusform>
            </translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Die Liste leeren? Nur die Liste wird geleert: Es wird keine Datei von der Festplatte gelöscht.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Winmail</source>
            <extracomment>English: Winmail</extracomment>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Ziel auswählen</translation>
        </message>
        <message>
            <source>Save</source>
            <extracomment>English: Save</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Saving…</source>
            <extracomment>English: Saving…</extracomment>
            <translation>Wird gespeichert …</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <extracomment>English: %n item could not be saved. | %n items could not be saved.</extracomment>
            <translation>
                <numerusform>%n Objekt konnte nicht gespeichert werden.</numerusform>
                <numerusform>%n Objekte konnten nicht gespeichert werden.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <extracomment>English: These items could not be saved:
%1</extracomment>
            <translation>Diese Objekte konnten nicht gespeichert werden:
%1</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <extracomment>English: Saved as “%1”.</extracomment>
            <translation>Als „%1“ gespeichert.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <extracomment>English: Saved %n item into “%1”. | Saved %n items into “%1”.</extracomment>
            <translation>
                <numerusform>%n Objekt wurde in „%1“ gespeichert.</numerusform>
                <numerusform>%n Objekte wurden in „%1“ gespeichert.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <extracomment>English: Archives split into volumes cannot be changed.</extracomment>
            <translation>In Teile aufgeteilte Archive können nicht geändert werden.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <extracomment>English: The archive is damaged: its directory cannot be read.</extracomment>
            <translation>Das Archiv ist beschädigt: Sein Verzeichnis kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <extracomment>English: The archive is damaged: it ends before its directory.</extracomment>
            <translation>Das Archiv ist beschädigt: Es endet vor seinem Verzeichnis.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <extracomment>English: A name is too long for a zip archive.</extracomment>
            <translation>Ein Name ist zu lang für ein Zip-Archiv.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <extracomment>English: The archive could not be cut into parts: its end is not that of a zip archive.</extracomment>
            <translation>Das Archiv konnte nicht in Teile zerlegt werden: Sein Ende ist nicht das eines Zip-Archivs.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <extracomment>English: A zip archive can be cut into at most %n part; choose larger parts. | A zip archive can be cut into at most %n parts; choose larger parts.</extracomment>
            <translation>
                <numerusform>Ein Zip-Archiv kann in höchstens %n Teil zerlegt werden; wählen Sie größere Teile.</numerusform>
                <numerusform>Ein Zip-Archiv kann in höchstens %n Teile zerlegt werden; wählen Sie größere Teile.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProgressView</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>WaitView</name>
        <message>
            <source>Waiting</source>
            <extracomment>English: Waiting</extracomment>
            <translation>Wartet</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
</TS>
